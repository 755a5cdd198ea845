/*
 * Lets a program find a window by its caption and send it a block of bytes, also across processes
 * of the same user. A form listens on a socket named after its caption; Accept takes connections,
 * Answer collects the message, and Deliver passes it to Dispatch and returns the result.
 * FindWindow and SendCopyData are the sending side, and on the main thread they go straight to a
 * form of the same process.
 */
#include "platform/vcl/MessageForm.h"

#include <sys/socket.h>
#include <unistd.h>

#include <QDataStream>
#include <QLocalServer>
#include <QLocalSocket>
#include <QPointer>

#include "platform/rtl/MetaClass.h"
#include "platform/vcl/Thread.h"
#include "platform/vcl/private/Qt.h"
#include "platform/win/private/RuntimeFolder.h"

// A window is a local socket. Each connection carries one message, as tag and bytes, and then its result.

struct TWindowAddress {
    UnicodeString caption;
    QString socket;
};

namespace {

constexpr int kNoTimeOut = -1;

TWindowAddress AddressOf(const UnicodeString& caption) {
    return {caption, QString::fromStdString(platform::RuntimeFile("window", caption))};
}

bool Reach(QLocalSocket& socket, const TWindowAddress& address) {
    socket.connectToServer(address.socket);
    return socket.waitForConnected();
}

bool IsAlive(const TWindowAddress& address) {
    QLocalSocket socket;
    // Connects without sending anything, so the other side has no message to answer.
    return Reach(socket, address);
}

bool IsSameUser(const QLocalSocket& socket) {
    ucred peer{};
    socklen_t size = sizeof peer;
    // The kernel supplies the peer's identity; if the query fails, the peer counts as another
    // user.
    return getsockopt(static_cast<int>(socket.socketDescriptor()), SOL_SOCKET, SO_PEERCRED, &peer, &size) == 0 &&
           peer.uid == geteuid();
}

std::int64_t Deliver(TMessageForm* form, const COPYDATASTRUCT& data) {
    // The message only points to the data, which a handler must copy if it needs it after
    // Dispatch.
    TWMCopyData message{.CopyDataStruct = &data};
    platform::Guarded([&] { form->Dispatch(&message); });
    return message.Result;
}

/// Does nothing until the whole message has come.
void Answer(TMessageForm* form, const QPointer<QLocalSocket> socket) {
    qint64 tag = 0;
    QByteArray bytes;
    QDataStream request(socket);
    request.startTransaction();
    request >> tag >> bytes;
    // An incomplete read is rolled back, and the next readyRead starts again from the tag. Five
    // bytes of data make 8 + 4 + 5 = 17 bytes in all: tag, length and data.
    if (!request.commitTransaction()) {
        return;
    }
    const qint64 result = Deliver(form, {tag, static_cast<std::uint32_t>(bytes.size()), bytes.constData()});
    // The handler may have let the connection end and the socket go.
    if (socket) {
        QDataStream(socket) << result;
        socket->flush();
    }
}

void Accept(TMessageForm* form, QLocalServer* server) {
    while (QLocalSocket* socket = server->nextPendingConnection()) {
        // Not deleteLater, which a handler that pumps messages could bring about while the socket is calling it.
        const auto retire = [socket] {
            // A pending socket is a child of the server, which would otherwise delete it too.
            socket->setParent(nullptr);
            platform::Retire(socket);
        };
        // Connected before the user check, so that a refused socket is retired as well.
        QObject::connect(socket, &QLocalSocket::disconnected, socket, retire, Qt::QueuedConnection);
        if (IsSameUser(*socket)) {
            platform::Connect(form, socket, &QLocalSocket::readyRead, [form, socket] { Answer(form, socket); });
        } else {
            socket->abort();
        }
    }
}

/// The main thread could not both wait for an answer and give it.
TMessageForm* FindOwnForm(const UnicodeString& caption) {
    if (platform::IsMainThread()) {
        for (TCustomForm* form : Screen->getForms()) {
            if (auto* own = dynamic_cast<TMessageForm*>(form); own && own->getCaption() == caption) {
                return own;
            }
        }
    }
    return nullptr;
}

}  // namespace

DEFINE_CLASS(TMessageForm, TForm)

TMessageForm::~TMessageForm() {
    StopListening();
}

void TMessageForm::Dispatch(void* /*message*/) {}

void TMessageForm::TextChanged() {
    TForm::TextChanged();
    // Has to come before IsAlive, which could otherwise reach this form's own server and take the
    // caption for used.
    StopListening();
    const TWindowAddress address = AddressOf(getCaption());
    // Whoever already listens under this caption keeps it, and this form then receives nothing
    // through a socket.
    if (address.socket.isEmpty() || IsAlive(address)) {
        return;
    }
    // A process that was killed has left its socket behind.
    QLocalServer::removeServer(address.socket);
    server_ = new QLocalServer;
    platform::Connect(this, server_, &QLocalServer::newConnection, [this] { Accept(this, server_); });
    server_->listen(address.socket);
}

void TMessageForm::StopListening() {
    if (server_) {
        server_->close();
        platform::Retire(std::exchange(server_, nullptr));
    }
}

HWND FindWindow(const UnicodeString& caption) {
    const auto address = std::make_shared<TWindowAddress>(AddressOf(caption));
    // The handle holds an address, not a connection, so the window may be gone by the time of
    // sending.
    return FindOwnForm(caption) || IsAlive(*address) ? address : nullptr;
}

std::int64_t SendCopyData(const HWND& window, const COPYDATASTRUCT& data) {
    if (!window) {
        // Zero also stands for a window that cannot be reached or a connection that breaks, so it
        // cannot be told from a result of 0.
        return 0;
    }
    if (TMessageForm* own = FindOwnForm(window->caption)) {
        return Deliver(own, data);
    }
    QLocalSocket socket;
    if (!Reach(socket, *window)) {
        return 0;
    }
    QDataStream stream(&socket);
    // Must match the order and types that Answer reads.
    stream << qint64{data.dwData} << QByteArray(static_cast<const char*>(data.lpData), data.cbData);
    qint64 result = 0;
    // The result may come in parts, say 3 bytes and then 5. There is no time limit, so a slow
    // handler holds up the sender.
    while (socket.bytesAvailable() < qint64{sizeof result}) {
        if (!socket.waitForReadyRead(kNoTimeOut)) {
            return 0;
        }
    }
    stream >> result;
    return result;
}
