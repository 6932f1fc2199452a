#pragma once
// The Persian texts of the schedule window's new-building dialog, in one place so that every
// zero-width non-joiner (U+200C) and the "ٔ" of the ezafe stay where Persian writes them.

#include <QStringView>

namespace BuildingTexts {

// The File menu's command and the dialog's title.
inline constexpr QStringView kNewBuilding = u"ساختمان جدید…";
inline constexpr QStringView kDialogTitle = u"ساختمان جدید";

// The fields, as the dialog labels them.
inline constexpr QStringView kStoreys = u"تعداد طبقات";
inline constexpr QStringView kFlatsPerStorey = u"واحد در هر طبقه";
inline constexpr QStringView kStoreyHeight = u"ارتفاع طبقه (کف تا کف)";
inline constexpr QStringView kFirstStorey = u"کف طبقهٔ اول بالاتر از مبدأ";
inline constexpr QStringView kFirstStoreyHint = u"مخزن بام بالاتر از طبقهٔ اول: منفی";
inline constexpr QStringView kFixtureHeight = u"بالاترین وسیله از کف طبقه";
inline constexpr QStringView kServiceLength = u"طول انشعاب تا پای رایزر";
inline constexpr QStringView kBranchLength = u"طول انشعاب واحد تا دورترین وسیله";
inline constexpr QStringView kServiceFittings = u"اتصالات انشعاب تا پای رایزر";
inline constexpr QStringView kRiserFittings = u"اتصالات رایزر";
inline constexpr QStringView kBranchFittings = u"اتصالات انشعاب واحد";

// "%1" is the load column's name.
inline constexpr QStringView kFlatFixtures = u"وسایل بهداشتی یک واحد، بار در ستون «%1»:";
inline constexpr QStringView kOneFlat = u"یک واحد";
// "%1" is how many rows the table will have.
inline constexpr QStringView kRowsMade = u"ردیف‌هایی که ساخته می‌شود: %1";
inline constexpr QStringView kWholeBuilding = u"کل ساختمان";
inline constexpr QStringView kBuild = u"ساختن";

// Why OK is not offered; "%1" is the field's name.
inline constexpr QStringView kNotANumber = u"«%1»: عدد معتبر نیست.";
// "%2" and "%3" are the field's least and largest value.
inline constexpr QStringView kNotWhole = u"«%1» باید عدد صحیحی از %2 تا %3 باشد.";
inline constexpr QStringView kNotBetween = u"«%1» باید از %2 تا %3 باشد.";
inline constexpr QStringView kAboveUpTo = u"«%1» باید بیشتر از %2 و تا %3 باشد.";
inline constexpr QStringView kNotPositive = u"«%1» باید بیشتر از صفر باشد.";
inline constexpr QStringView kNegative = u"«%1» نباید منفی باشد.";
// "%1" is the field's name, "%2" the highest fixture's height above the source and "%3" the
// most the project file holds, each with its unit.
inline constexpr QStringView kTooTall
    = u"«%1»: بالاترین وسیله %2 بالاتر از مبدأ می‌ایستد؛ پروژه تا %3 را نگه می‌دارد.";
// "%1" is the load column's name.
inline constexpr QStringView kNoFlatLoad = u"یک واحد در ستون «%1» باری ندارد: وسایل آن را بشمارید.";
// What buildingTree refuses beyond the fields' own ranges; never expected.
inline constexpr QStringView kNotBuilt = u"از این مقادیر ساختمانی ساخته نمی‌شود.";

} // namespace BuildingTexts
