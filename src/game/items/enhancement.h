// What enhancing does to an item, and what comes back when an enhanced item is given up.
#pragma once

class C_ITEM;
class Chance;

namespace rules {

/// A setback is a failure that also costs a level, if there is one to lose.
enum class EnhanceOutcome { Success, Failure, Setback };

/// Rolls one try and changes the item's level and stats accordingly.
EnhanceOutcome tryEnhancement(C_ITEM& item, Chance& chance);

/// Completes an item whose basics are the table's but whose options already carry its enhancement level.
void restoreEnhancement(C_ITEM& item);

// Enhance rolls refunded. High enhancement levels earn a premium, which a group sale halves.
double groupSaleRefund(const C_ITEM& item);
/// For a single sale or a composition: `refund` plus this item's share, truncated.
int addRefund(int refund, const C_ITEM& item);

}  // namespace rules
