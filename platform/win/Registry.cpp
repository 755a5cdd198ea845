#include "platform/win/Registry.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <QDir>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLockFile>
#include <QSaveFile>
#include <QStandardPaths>

#include "platform/rtl/Lists.h"
#include "platform/rtl/SysUtils.h"
#include "platform/rtl/private/QtText.h"
#include "platform/win/ComTable.h"
#include "platform/win/LastError.h"
#include "platform/win/ShellFolders.h"
#include "platform/win/private/WholeFile.h"

using platform::FromQt;
using platform::ToQt;

namespace {

constexpr std::uint32_t kKeySetValue = 0x0002;
constexpr int kLockTimeoutMs = 10'000;

TRegistryValues SerialPorts() {
    TRegistryValues values;
    for (const platform::ComPort& port : platform::GetComPorts()) {
        values.emplace_back(FromUtf8(platform::GetComDriverName(port)), u"COM" + IntToStr(port.number));
    }
    return values;
}

TRegistryValues UserShellFolders() {
    return {
        {u"AppData", SHGetFolderPath(CSIDL_APPDATA)},
        {u"Desktop", SHGetFolderPath(CSIDL_DESKTOPDIRECTORY)},
        {u"Local AppData", SHGetFolderPath(CSIDL_LOCAL_APPDATA)},
        {u"Personal", SHGetFolderPath(CSIDL_PERSONAL)},
    };
}

struct MachineKey {
    HKEY root;
    const char16_t* path;
    TRegistryValues (*read)();
};

constexpr MachineKey kMachineKeys[] = {
    {HKEY_LOCAL_MACHINE, kSerialPortsKey, SerialPorts},
    {HKEY_CURRENT_USER, kUserShellFoldersKey, UserShellFolders},
};

/// The key's name in the file, such as "HKLM\Software\Name".
QString FullName(HKEY root, const UnicodeString& path) {
    QStringList names = ToQt(path).split('\\', Qt::SkipEmptyParts);
    names.prepend(root == HKEY_LOCAL_MACHINE ? "HKLM" : "HKCU");
    return names.join('\\');
}

const MachineKey* FindMachineKey(const TRegistryKey& key) {
    const QString name = FullName(key.Root, key.Path);
    const auto* found = std::ranges::find_if(kMachineKeys, [&](const MachineKey& candidate) {
        return FullName(candidate.root, candidate.path).compare(name, Qt::CaseInsensitive) == 0;
    });
    return found != std::end(kMachineKeys) ? found : nullptr;
}

/// The spelling under which the object holds this name, or the name itself.
QString StoredName(const QJsonObject& object, const QString& name) {
    for (const QString& stored : object.keys()) {
        if (stored.compare(name, Qt::CaseInsensitive) == 0) {
            return stored;
        }
    }
    return name;
}

QDir StoreFolder() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + "/tesmaro";
}

QString StoreFile() {
    return StoreFolder().filePath("registry.json");
}

/// One member for each key, whose members are the values.
std::uint32_t Load(QJsonObject& keys) {
    QFile file(StoreFile());
    if (!file.exists()) {
        return ERROR_SUCCESS;
    }
    if (!file.open(QIODevice::ReadOnly)) {
        return ERROR_ACCESS_DENIED;
    }
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll());
    keys = document.object();
    return document.isObject() ? ERROR_SUCCESS : ERROR_BADDB;
}

/// Changes the file under a lock, and never overwrites one that it could not read.
template <class Change>
std::uint32_t Update(const TRegistryKey& key, Change change) {
    QLockFile lock(StoreFile() + ".lock");
    if (FindMachineKey(key) || !StoreFolder().mkpath(".") || !lock.tryLock(kLockTimeoutMs)) {
        return ERROR_ACCESS_DENIED;
    }
    QJsonObject keys;
    if (const std::uint32_t error = Load(keys)) {
        return error;
    }
    change(keys, FullName(key.Root, key.Path));
    // The save file would write where a link in its place points.
    QSaveFile file(StoreFile());
    const bool saved = platform::DetachFromLinkAt(StoreFile().toStdString()) && file.open(QIODevice::WriteOnly) &&
                       file.write(QJsonDocument(keys).toJson()) >= 0 && file.commit();
    return saved ? ERROR_SUCCESS : ERROR_ACCESS_DENIED;
}

/// A DWORD only from a whole number in its range: the store is a text file, and a wrong value must not pass as one.
TRegistryData StoredData(const QJsonValue& stored) {
    if (stored.isString()) {
        return FromQt(stored.toString());
    }
    const double number = stored.toDouble(-1);
    if (stored.isDouble() && number >= 0 && number <= std::numeric_limits<std::uint32_t>::max() &&
        number == std::floor(number)) {
        return static_cast<std::uint32_t>(number);
    }
    return TRegistryOther{};
}

template <class Data>
std::uint32_t GetValue(const TRegistryKey& key, const UnicodeString& name, Data& data) {
    TRegistryValues values;
    if (const std::uint32_t error = RegEnumValues(key, values)) {
        return error;
    }
    const auto value = std::ranges::find_if(values, [&](const auto& item) { return AnsiSameText(item.first, name); });
    if (value == values.end()) {
        return ERROR_FILE_NOT_FOUND;
    }
    if (!std::holds_alternative<Data>(value->second)) {
        return ERROR_UNSUPPORTED_TYPE;
    }
    data = std::get<Data>(value->second);
    return ERROR_SUCCESS;
}

}  // namespace

std::uint32_t RegOpenKey(HKEY root, const UnicodeString& path, std::uint32_t access, TRegistryKey& key) {
    const TRegistryKey opened{root, path, access};
    TRegistryValues values;
    const std::uint32_t error = RegEnumValues(opened, values);
    if (!error) {
        key = opened;
    }
    return error;
}

std::uint32_t RegCreateKey(HKEY root, const UnicodeString& path, TRegistryKey& key) {
    const std::uint32_t error = Update({root, path}, [](QJsonObject& keys, const QString& fullName) {
        for (QString name = fullName; name.contains('\\'); name = name.section('\\', 0, -2)) {
            if (!keys.contains(StoredName(keys, name))) {
                keys.insert(name, QJsonObject());
            }
        }
    });
    return error ? error : RegOpenKey(root, path, KEY_ALL_ACCESS, key);
}

std::uint32_t RegEnumValues(const TRegistryKey& key, TRegistryValues& values) {
    if (const MachineKey* machineKey = FindMachineKey(key)) {
        values = machineKey->read();
        return ERROR_SUCCESS;
    }
    QJsonObject keys;
    if (const std::uint32_t error = Load(keys)) {
        return error;
    }
    const QJsonValue stored = keys.value(StoredName(keys, FullName(key.Root, key.Path)));
    if (!stored.isObject()) {
        return ERROR_FILE_NOT_FOUND;
    }
    values.clear();
    const QJsonObject members = stored.toObject();
    for (auto member = members.begin(); member != members.end(); ++member) {
        values.emplace_back(FromQt(member.key()), StoredData(*member));
    }
    return ERROR_SUCCESS;
}

std::uint32_t RegGetValue(const TRegistryKey& key, const UnicodeString& name, std::uint32_t& data) {
    return GetValue(key, name, data);
}

std::uint32_t RegGetValue(const TRegistryKey& key, const UnicodeString& name, UnicodeString& data) {
    return GetValue(key, name, data);
}

std::uint32_t RegSetValue(const TRegistryKey& key, const UnicodeString& name, const TRegistryData& data) {
    if (!(key.Access & kKeySetValue)) {
        return ERROR_ACCESS_DENIED;
    }
    if (std::holds_alternative<TRegistryOther>(data)) {
        return ERROR_INVALID_PARAMETER;
    }
    const auto* text = std::get_if<UnicodeString>(&data);
    const QJsonValue value = text ? QJsonValue(ToQt(*text)) : QJsonValue(qint64{std::get<std::uint32_t>(data)});
    return Update(key, [&](QJsonObject& keys, const QString& fullName) {
        const QString keyName = StoredName(keys, fullName);
        QJsonObject members = keys.value(keyName).toObject();
        members.insert(StoredName(members, ToQt(name)), value);
        keys.insert(keyName, members);
    });
}

bool TRegistry::OpenKeyReadOnly(const UnicodeString& path) {
    TRegistryKey key;
    if (RegOpenKey(root_, path, KEY_READ, key) != ERROR_SUCCESS) {
        return false;
    }
    key_ = key;
    return true;
}

void TRegistry::GetValueNames(TStrings* names) const {
    names->Clear();
    if (TRegistryValues values; key_ && RegEnumValues(*key_, values) == ERROR_SUCCESS) {
        for (const auto& [name, data] : values) {
            names->Add(name);
        }
    }
}

UnicodeString TRegistry::ReadString(const UnicodeString& name) const {
    UnicodeString text;
    if (key_ && RegGetValue(*key_, name, text) == ERROR_UNSUPPORTED_TYPE) {
        throw Exception(u"Invalid data type for '" + name + u"'");
    }
    return text;
}
