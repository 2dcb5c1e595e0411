/*
 * Describes the input form of each position method as a table of fields, and turns the texts typed
 * into one into a PositionAnswer. answerFromFields wraps the texts in a Fields reader, and the
 * function for the chosen method reads numbers, marks and choices through it, checks which fields
 * go together and calls the calculation. The field keys tie the tables, the readers and
 * fieldApplies together, so a key changed in one place must be changed in all of them. Fields puts
 * the field's label into its messages, so the user sees which one to mend.
 */
#include "method_fields.h"

#include "compass_methods.h"
#include "fix_methods.h"
#include "leg_errors.h"
#include "leg_input.h"
#include "leg_time.h"
#include "position_text.h"
#include "practice_area.h"
#include "reckoning_methods.h"
#include "text_fields.h"

#include <algorithm>
#include <array>

namespace reittora {

namespace {

// The first entry is the one used while nothing is chosen, so reordering changes the default. The
// keys are compared as text in compassOf and fieldApplies.
constexpr std::array<FieldChoice, 3> Compasses{{
    {"tosi", "Tosisuuntimat (kartalta)"},
    {"kasi", "Käsisuuntimakompassi"},
    {"ohjaus", "Ohjauskompassi"},
}};

// Through the water is the default, being first.
constexpr std::array<FieldChoice, 2> Tracks{{
    {"vesi", "Veden suhteen: SVS, NVS ja virta"},
    {"pohja", "Pohjan suhteen: SPS ja NPS"},
}};

constexpr std::string_view PositionHint = "esim. 60°05,0'N 024°30,0'E";

// Shared by the methods that correct bearings, so that compassOf finds the same keys in each.
constexpr MethodField CompassField{"kompassi", "Kompassi", "", FieldKind::Choice, Compasses};
constexpr MethodField HeadingField{"ks", "KS", "suunnattaessa, esim. 45", FieldKind::Text, {}};
constexpr MethodField DeviationField{"eksyma", "Eksymä", "esim. 2E tai 3W", FieldKind::Text, {}};
constexpr MethodField VariationField{"eranto", "Eranto", "esim. 7E", FieldKind::Text, {}};

// The object, bearing and distance keys end in the row number 1 to 3, and crossBearing builds them
// from that digit. A fourth row would need its digit there too.
constexpr std::array<MethodField, 13> CrossBearingFields{{
    {"kohde1", "Kohde 1", PositionHint, FieldKind::Object, {}},
    {"suuntima1", "Suuntima 1", "esim. 230", FieldKind::Text, {}},
    {"etaisyys1", "Etäisyys 1", "M, esim. tutkalla", FieldKind::Text, {}},
    {"kohde2", "Kohde 2", PositionHint, FieldKind::Object, {}},
    {"suuntima2", "Suuntima 2", "", FieldKind::Text, {}},
    {"etaisyys2", "Etäisyys 2", "", FieldKind::Text, {}},
    {"kohde3", "Kohde 3", "(virhekolmioon)", FieldKind::Object, {}},
    {"suuntima3", "Suuntima 3", "", FieldKind::Text, {}},
    {"etaisyys3", "Etäisyys 3", "", FieldKind::Text, {}},
    CompassField,
    HeadingField,
    DeviationField,
    VariationField,
}};

// Some fields may stay empty: the second object then equals the first, no VS and VN means no
// current, and without log readings the run comes from the clocks.
constexpr std::array<MethodField, 19> RunningFixFields{{
    {"kohde1", "Kohde 1", PositionHint, FieldKind::Object, {}},
    {"suuntima1", "Suuntima 1", "esim. 230", FieldKind::Text, {}},
    {"klo1", "Klo 1", "esim. 12.10", FieldKind::Text, {}},
    {"kohde2", "Kohde 2", "(tyhjä: sama kohde)", FieldKind::Object, {}},
    {"suuntima2", "Suuntima 2", "", FieldKind::Text, {}},
    {"klo2", "Klo 2", "esim. 12.40", FieldKind::Text, {}},
    {"kulku", "Kulku", "", FieldKind::Choice, Tracks},
    {"svs", "SVS", "", FieldKind::Text, {}},
    {"nvs", "NVS", "solmua", FieldKind::Text, {}},
    {"vs", "VS", "(ei virtaa: tyhjä)", FieldKind::Text, {}},
    {"vn", "VN", "", FieldKind::Text, {}},
    {"sps", "SPS", "", FieldKind::Text, {}},
    {"nps", "NPS", "solmua", FieldKind::Text, {}},
    {"loki1", "Loki 1", "(aika kelloista: tyhjä)", FieldKind::Text, {}},
    {"loki2", "Loki 2", "", FieldKind::Text, {}},
    CompassField,
    HeadingField,
    DeviationField,
    VariationField,
}};

// There is no compass or track choice here, so fieldApplies leaves all of these on, NPS included.
constexpr std::array<MethodField, 12> BowAngleFields{{
    {"kulma1", "Keulakulma 1", "esim. 30O tai 30V", FieldKind::Text, {}},
    {"kulma2", "Keulakulma 2", "esim. 60O", FieldKind::Text, {}},
    {"matka", "Matka", "M välillä (tai NPS ja kellot)", FieldKind::Text, {}},
    {"nps", "NPS", "solmua", FieldKind::Text, {}},
    {"klo1", "Klo 1", "esim. 12.10", FieldKind::Text, {}},
    {"klo2", "Klo 2", "", FieldKind::Text, {}},
    {"ts", "TS", "tosisuunta (tai KS)", FieldKind::Text, {}},
    HeadingField,
    DeviationField,
    VariationField,
    {"sorto", "Sorto", "esim. 5", FieldKind::Text, {}},
    {"tuuli", "Tuuli", "suunta, josta tuulee", FieldKind::Text, {}},
}};

constexpr std::array<MethodField, 1> BowObjectField{{
    {"kohde", "Kohde", "paikka kohteesta (tarvitsee suunnan)", FieldKind::Object, {}},
}};

// KS is written out instead of using HeadingField, because here it may be left empty and its hint
// says so.
constexpr std::array<MethodField, 5> TransitFields{{
    {"linja", "Linjan ts", "kartalta, esim. 123", FieldKind::Text, {}},
    {"suuntima", "Suuntima", "linjan kompassisuuntima", FieldKind::Text, {}},
    VariationField,
    {"ks", "KS", "(ohjaten linjaa pitkin: tyhjä)", FieldKind::Text, {}},
    {"toinen_ks", "Toinen KS", "toisen kompassin suunta samalla hetkellä", FieldKind::Text, {}},
}};

// Time, clocks and log are three ways to give the same run, and reckoning accepts exactly one of
// them.
constexpr std::array<MethodField, 13> ReckoningFields{{
    {"lahto", "Lähtöpaikka", PositionHint, FieldKind::Object, {}},
    {"kulku", "Kulku", "", FieldKind::Choice, Tracks},
    {"svs", "SVS", "", FieldKind::Text, {}},
    {"nvs", "NVS", "solmua", FieldKind::Text, {}},
    {"vs", "VS", "(ei virtaa: tyhjä)", FieldKind::Text, {}},
    {"vn", "VN", "", FieldKind::Text, {}},
    {"sps", "SPS", "", FieldKind::Text, {}},
    {"nps", "NPS", "solmua", FieldKind::Text, {}},
    {"aika", "Aika", "esim. 1:30 (tai kellot tai loki)", FieldKind::Text, {}},
    {"klo1", "Klo 1", "lähtö, esim. 12.10", FieldKind::Text, {}},
    {"klo2", "Klo 2", "", FieldKind::Text, {}},
    {"loki1", "Loki 1", "", FieldKind::Text, {}},
    {"loki2", "Loki 2", "", FieldKind::Text, {}},
}};

constexpr std::array<MethodField, 2> CourseDistanceFields{{
    {"alku", "Alku", PositionHint, FieldKind::Object, {}},
    {"loppu", "Loppu", PositionHint, FieldKind::Object, {}},
}};

constexpr std::array<MethodField, 2> CardFields{{
    {"havainnot", "Havainnot", "linjan ts;KS tai linjan ts;KS;ks, rivi kullekin", FieldKind::Lines, {}},
    VariationField,
}};

// The first entry is the default here too, and it means at most the limit.
constexpr std::array<FieldChoice, 2> SafeSides{{
    {"enintaan", "Turvassa, kun suuntima on enintään raja"},
    {"vahintaan", "Turvassa, kun suuntima on vähintään raja"},
}};

constexpr std::array<MethodField, 8> ClearingFields{{
    {"kohde", "Kohde", PositionHint, FieldKind::Object, {}},
    {"raja", "Vaarasuuntima", "ts kartalta, esim. 45", FieldKind::Text, {}},
    {"puoli", "Turvallinen puoli", "", FieldKind::Choice, SafeSides},
    {"suuntima", "Suuntima", "esim. 40", FieldKind::Text, {}},
    CompassField,
    HeadingField,
    DeviationField,
    VariationField,
}};

// The bow angle's fields with the object last.
constexpr auto BowAngleAndObject = [] {
    // Joined at compile time, 12 fields and the object making 13. The size follows BowAngleFields,
    // so a field added there needs no change here. The result must be a lasting constant because
    // the method table refers to it.
    std::array<MethodField, BowAngleFields.size() + 1> all{};
    std::copy(BowAngleFields.begin(), BowAngleFields.end(), all.begin());
    all.back() = BowObjectField.front();
    return all;
}();

// The word is what methodNamed looks up. The first entry also serves as the fallback in
// methodInfo, so the order matters.
constexpr std::array<MethodInfo, 8> Methods{{
    {PositionMethod::CrossBearing, "risti", "Ristisuuntima", CrossBearingFields},
    {PositionMethod::RunningFix, "siirretty", "Eriaikaiset havainnot", RunningFixFields},
    {PositionMethod::BowAngle, "keulakulma", "Keulakulma", BowAngleAndObject},
    {PositionMethod::Transit, "linja", "Linja", TransitFields},
    {PositionMethod::Reckoning, "merkinta", "Merkintäpaikka", ReckoningFields},
    {PositionMethod::CourseDistance, "suunta", "Suunta ja matka", CourseDistanceFields},
    {PositionMethod::CardMaking, "eksymataulukko", "Eksymätaulukon laatiminen", CardFields},
    {PositionMethod::ClearingBearing, "vaara", "Vaarasuuntima", ClearingFields},
}};

// The fields of one method read by key, each message naming the field by its label.
class Fields {
public:
    // Holds references only, so both the method's entry and the texts must outlive the reader. The
    // callers create it on the stack for a single call.
    Fields(const MethodInfo& info, const FieldTexts& texts)
        : info_(info)
        , texts_(texts)
    {
    }

    // Asks for the text afresh at each call and trims it, so a field holding only spaces counts as
    // not given.
    std::string text(std::string_view key) const { return std::string(trimmedField(texts_(key))); }
    bool given(std::string_view key) const { return !text(key).empty(); }

    // Tells whether the method's form has the field at all, whereas given tells whether something
    // is typed in it.
    bool has(std::string_view key) const
    {
        for (const MethodField& field : info_.fields) {
            if (field.key == key)
                return true;
        }
        return false;
    }

    std::string label(std::string_view key) const
    {
        for (const MethodField& field : info_.fields) {
            if (field.key == key)
                return std::string(field.label);
        }
        // A key the method lacks is named by the key itself, so a message still has a subject.
        return std::string(key);
    }

    // For a field that must be filled: an empty "suuntima1" throws "Suuntima 1 puuttuu". The
    // quantity selects how the text is read, and a reading error is rethrown as PositionError with
    // the label in it.
    double value(LegQuantity quantity, std::string_view key) const
    {
        const std::string typed = text(key);
        if (typed.empty())
            throw PositionError(label(key) + " puuttuu");
        try {
            return readLegValue(quantity, typed);
        } catch (const LegInputError& error) {
            throw PositionError(error.messageNaming(label(key)));
        }
    }

    std::optional<double> optional(LegQuantity quantity, std::string_view key) const
    {
        // Only an empty field gives no value; text that can't be read still throws.
        return given(key) ? std::optional<double>(value(quantity, key)) : std::nullopt;
    }

    // A mark of the practice area by its name, else a typed position.
    Position object(std::string_view key) const
    {
        const std::string typed = text(key);
        if (typed.empty())
            throw PositionError(label(key) + ": valitse kohde tai kirjoita sen paikka");
        // Names are tried first, so a text that matches a mark is never parsed as a position.
        if (const AreaMark* mark = practiceArea().markNamed(typed))
            return mark->position;
        try {
            return readPosition(typed);
        } catch (const PositionError& error) {
            throw PositionError(label(key) + ": " + error.what());
        }
    }

    std::string choice(std::string_view key) const
    {
        const std::string chosen = text(key);
        for (const MethodField& field : info_.fields) {
            // An untouched choice counts as its first entry, the same default for fieldApplies and
            // for the calculation. An unknown word is returned as it stands and falls to whichever
            // branch the caller has for the rest.
            if (field.key == key && !field.choices.empty() && chosen.empty())
                return std::string(field.choices.front().key);
        }
        return chosen;
    }

    // Both of a pair, or neither.
    bool pair(std::string_view one, std::string_view other) const
    {
        // The message names the missing half: VS filled and VN empty gives "VN puuttuu". Past this
        // test both are given or neither is, so looking at one is enough.
        if (given(one) != given(other))
            throw PositionError(label(given(one) ? other : one) + " puuttuu");
        return given(one);
    }

private:
    const MethodInfo& info_;
    const FieldTexts& texts_;
};

CompassSetting compassOf(const Fields& fields)
{
    CompassSetting setting;
    const std::string compass = fields.choice("kompassi");
    // Each compass reads only what it needs: true bearings nothing, the hand-bearing compass the
    // variation, the steering compass also KS and deviation. Text left in a field that doesn't
    // apply therefore raises no error.
    if (compass == "tosi")
        return setting;
    setting.variation = fields.value(LegQuantity::Variation, "eranto");
    if (compass == "kasi") {
        setting.compass = BearingCompass::HandBearing;
        return setting;
    }
    setting.compass = BearingCompass::Steering;
    setting.heading = fields.value(LegQuantity::Ks, "ks");
    setting.deviation = fields.value(LegQuantity::Deviation, "eksyma");
    return setting;
}

// Through the water with an optional current, or over ground.
GroundTrack trackOf(const Fields& fields)
{
    // Only the chosen side is read, so values left in the other side's fields have no effect.
    if (fields.choice("kulku") == "pohja")
        return trackOverGround(fields.value(LegQuantity::Sps, "sps"), fields.value(LegQuantity::Nps, "nps"));
    std::optional<CurrentGiven> current;
    // The current is optional as a whole, but half of it is refused.
    if (fields.pair("vs", "vn"))
        current = CurrentGiven{fields.value(LegQuantity::Vs, "vs"), fields.value(LegQuantity::Vn, "vn")};
    return trackFromWater(fields.value(LegQuantity::Svs, "svs"), fields.value(LegQuantity::Nvs, "nvs"), current);
}

std::optional<RunLength> loggedRun(const Fields& fields, const GroundTrack& track)
{
    // No value here means that the run comes from the clocks; a single reading throws.
    if (!fields.pair("loki1", "loki2"))
        return std::nullopt;
    return runForLog(track, fields.value(LegQuantity::Distance, "loki1"), fields.value(LegQuantity::Distance, "loki2"));
}

PositionAnswer crossBearing(const Fields& fields)
{
    const CompassSetting compass = compassOf(fields);
    std::vector<Sighting> sightings;
    for (const char row : {'1', '2', '3'}) {
        const std::string object = std::string("kohde") + row;
        const std::string bearing = std::string("suuntima") + row;
        const std::string distance = std::string("etaisyys") + row;
        // An entirely empty row is skipped, so rows 1 and 3 alone will do. A row with anything in
        // it must have an object and at least one observation.
        if (!fields.given(object) && !fields.given(bearing) && !fields.given(distance))
            continue;
        const Position at = fields.object(object);
        if (!fields.given(bearing) && !fields.given(distance))
            throw PositionError(fields.label(object) + ": anna suuntima tai etäisyys");
        // Only a mark of the practice area brings a name; a typed position gets an empty one.
        const AreaMark* mark = practiceArea().markNamed(fields.text(object));
        const std::string name = mark ? mark->name : std::string();
        // Read by the rules for KS whichever compass is chosen; crossBearingAnswer corrects it to
        // true afterwards. A row with both values adds two sightings, so one object can give a
        // fix, while two rows filled that way make four and are refused.
        if (fields.given(bearing))
            sightings.push_back({at, name, Sighting::Kind::Bearing, fields.value(LegQuantity::Ks, bearing)});
        if (fields.given(distance))
            sightings.push_back({at, name, Sighting::Kind::Distance, fields.value(LegQuantity::Distance, distance)});
    }
    return crossBearingAnswer(sightings, compass);
}

PositionAnswer runningFixFromFields(const Fields& fields)
{
    const Position firstObject = fields.object("kohde1");
    // The clocks are required even when the log gives the run, because they label the lines and
    // the fix.
    const TimedBearing first{
        firstObject, fields.value(LegQuantity::Ks, "suuntima1"), fields.value(LegQuantity::Departure, "klo1")};
    const TimedBearing second{fields.given("kohde2") ? fields.object("kohde2") : firstObject,
        fields.value(LegQuantity::Ks, "suuntima2"), fields.value(LegQuantity::Departure, "klo2")};
    const GroundTrack track = trackOf(fields);
    // The track has to exist before the log is read, since its speeds turn the readings into time
    // and distance over ground.
    return runningFixAnswer(first, second, compassOf(fields), track, loggedRun(fields, track));
}

PositionAnswer bowAngle(const Fields& fields)
{
    BowAngleObservations observations;
    // The pairs hold pointers, so each angle read lands straight in the observations.
    for (const auto& [key, angle] : {std::pair{"kulma1", &observations.first}, std::pair{"kulma2", &observations.second}}) {
        if (!fields.given(key))
            throw PositionError(fields.label(key) + " puuttuu");
        try {
            *angle = readBowAngle(fields.text(key));
        } catch (const PositionError& error) {
            throw PositionError(fields.label(key) + ": " + error.what());
        }
    }
    // One clock or the speed beside a distance is enough to refuse, so no typed value is silently
    // ignored.
    if (fields.given("matka") && (fields.given("nps") || fields.given("klo1") || fields.given("klo2")))
        throw PositionError("Anna joko matka tai NPS ja kellonajat, ei molempia");
    // Without a distance, all three of NPS and the clocks are needed, and value names the first
    // one found missing.
    observations.run = fields.given("matka")
        ? fields.value(LegQuantity::Distance, "matka")
        : runFromClocks(fields.value(LegQuantity::Nps, "nps"), fields.value(LegQuantity::Departure, "klo1"),
              fields.value(LegQuantity::Departure, "klo2"));
    if (fields.given("ts") && fields.given("ks"))
        throw PositionError("Anna joko TS tai KS, ei molempia");
    if (fields.given("ts") || fields.given("ks")) {
        BowHeading heading;
        heading.fromCompass = fields.given("ks");
        heading.heading = heading.fromCompass ? fields.value(LegQuantity::Ks, "ks") : fields.value(LegQuantity::Ts, "ts");
        // Variation and deviation lead from KS to TS, so they are read only for KS. Leeway and
        // wind, read below, matter for either heading.
        if (heading.fromCompass) {
            heading.corrections.variation = fields.value(LegQuantity::Variation, "eranto");
            heading.corrections.deviation = fields.value(LegQuantity::Deviation, "eksyma");
        }
        if (fields.pair("sorto", "tuuli"))
            heading.corrections.wind
                = WindGiven{fields.value(LegQuantity::Leeway, "sorto"), fields.value(LegQuantity::Wind, "tuuli")};
        observations.heading = heading;
    }
    // An object without a heading is passed on as it is; bowAngleAnswer refuses it.
    if (fields.given("kohde"))
        observations.object = fields.object("kohde");
    return bowAngleAnswer(observations);
}

PositionAnswer transit(const Fields& fields)
{
    TransitReading reading;
    reading.lineTrue = fields.value(LegQuantity::Ts, "linja");
    reading.bearing = fields.value(LegQuantity::Ks, "suuntima");
    reading.variation = fields.value(LegQuantity::Variation, "eranto");
    // Both headings may be left empty and then reach the reading as no value, not as 0, which
    // would be a heading of north.
    reading.compassHeading = fields.optional(LegQuantity::Ks, "ks");
    reading.secondCompassHeading = fields.optional(LegQuantity::Ks, "toinen_ks");
    return transitAnswer(reading);
}

PositionAnswer reckoning(const Fields& fields)
{
    const Position start = fields.object("lahto");
    const GroundTrack track = trackOf(fields);
    const bool clocks = fields.given("klo1") || fields.given("klo2");
    const bool logs = fields.given("loki1") || fields.given("loki2");
    // A pair counts as chosen when either half is filled. Aika with Klo 1 makes 2 and nothing at
    // all makes 0, both refused. Klo 1 alone makes 1 and passes, and the reading below then
    // reports that Klo 2 is missing.
    if ((fields.given("aika") ? 1 : 0) + (clocks ? 1 : 0) + (logs ? 1 : 0) != 1)
        throw PositionError("Anna aika yhdellä tavalla: aika, kellonajat tai kaksi lokin lukemaa");
    if (fields.given("aika"))
        return reckoningAnswer(start, track, runForTime(track, fields.value(LegQuantity::Elapsed, "aika")));
    if (clocks) {
        const int minutes
            = minutesBetween(fields.value(LegQuantity::Departure, "klo1"), fields.value(LegQuantity::Departure, "klo2"));
        return reckoningAnswer(start, track, runForTime(track, minutes));
    }
    // At least one log reading is filled here, so loggedRun either returns a run or throws for the
    // missing half; it can't come back empty.
    return reckoningAnswer(start, track, *loggedRun(fields, track));
}

PositionAnswer card(const Fields& fields)
{
    if (!fields.given("havainnot"))
        throw PositionError(fields.label("havainnot") + " puuttuu");
    std::vector<TransitObservation> observations;
    try {
        observations = readTransitObservations(fields.text("havainnot"));
    } catch (const PositionError& error) {
        throw PositionError(fields.label("havainnot") + ", " + error.what());
    }
    return cardAnswer(observations, fields.value(LegQuantity::Variation, "eranto"));
}

PositionAnswer clearingBearing(const Fields& fields)
{
    // Any choice but "vahintaan", an untouched one included, means at most the limit.
    const ClearingBearing clearing{fields.value(LegQuantity::Ts, "raja"),
        fields.choice("puoli") == "vahintaan" ? SafeSide::AtLeast : SafeSide::AtMost};
    const AreaMark* mark = practiceArea().markNamed(fields.text("kohde"));
    return clearingBearingAnswer(fields.object("kohde"), mark ? mark->name : std::string(), clearing,
        fields.value(LegQuantity::Ks, "suuntima"), compassOf(fields));
}

} // namespace

std::span<const MethodInfo> positionMethods()
{
    return Methods;
}

const MethodInfo& methodInfo(PositionMethod method)
{
    for (const MethodInfo& info : Methods) {
        if (info.method == method)
            return info;
    }
    // Reached only for a method that has no entry in the table; a reference must refer to
    // something.
    return Methods.front();
}

const MethodInfo* methodNamed(std::string_view word)
{
    for (const MethodInfo& info : Methods) {
        if (info.word == word)
            return &info;
    }
    // An unknown word gives null, so the caller must test the result. A found entry lies in the
    // constant table and stays valid.
    return nullptr;
}

bool fieldApplies(PositionMethod method, std::string_view key, const FieldTexts& texts)
{
    const Fields fields(methodInfo(method), texts);
    // The bow angle and transit forms also have KS or variation fields but no compass choice.
    // Without this test those fields would depend on a choice the user never sees.
    const bool compassChosen = fields.has("kompassi");
    if (compassChosen && (key == "ks" || key == "eksyma"))
        return fields.choice("kompassi") == "ohjaus";
    if (compassChosen && key == "eranto")
        return fields.choice("kompassi") != "tosi";
    // The two tests on "kulku" are opposites, so either the water fields or the ground fields
    // apply, never both. They match the branch taken in trackOf.
    if (fields.has("kulku") && (key == "svs" || key == "nvs" || key == "vs" || key == "vn"))
        return fields.choice("kulku") != "pohja";
    if (fields.has("kulku") && (key == "sps" || key == "nps"))
        return fields.choice("kulku") == "pohja";
    return true;
}

PositionAnswer answerFromFields(PositionMethod method, const FieldTexts& texts)
{
    const Fields fields(methodInfo(method), texts);
    switch (method) {
    case PositionMethod::CrossBearing: return crossBearing(fields);
    case PositionMethod::RunningFix: return runningFixFromFields(fields);
    case PositionMethod::BowAngle: return bowAngle(fields);
    case PositionMethod::Transit: return transit(fields);
    case PositionMethod::Reckoning: return reckoning(fields);
    case PositionMethod::CourseDistance: return courseDistanceAnswer(fields.object("alku"), fields.object("loppu"));
    case PositionMethod::ClearingBearing: return clearingBearing(fields);
    // Leaves the switch for the return after it, so that the function ends in a return on every
    // path.
    case PositionMethod::CardMaking: break;
    }
    return card(fields);
}

} // namespace reittora
