#pragma once

#include <vector>

#include "addin/parser/F6500_record.h"

namespace F6500 {

/// Makes one record of the copies of each record in a run of converted records: a tester that restarts, or sends its
/// memory twice, and export files of one tester that overlap, bring a record more than once. Copies are the records of
/// one tester (`TesterSerialNo`) with the same test number whose heads agree. Where each copy is the beginning of the
/// most complete one, that one counts: written in the place of the first copy, or, where it is damaged, refused in its
/// own. Of copies alike, a damaged one counts, as it may have held more than it shows. Where they differ otherwise,
/// only the first copy stays, `Damaged` with `EFlaw::CopiesDiffer`, so that nothing of the record is written and the
/// warning names it once: a passed copy never stands for a failed one.
/// A copy that a restart broke off gives way to the whole copy that its transmission holds (`WholeCopyFollows`).
/// A copy that a restart broke off gives way to the whole copy that its transmission holds (`WholeCopyFollows`).
/// Records without a test number stand alone. The records keep their order, and `Pos` counts them anew.
void JoinCopies(std::vector<CProtokoll>& records);

}  // namespace F6500
