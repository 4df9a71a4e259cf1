/*
 * Writes a formula, its forms and a sign list as one JSON object. One JsonWriter goes by reference
 * through the helpers, each adding a complete value, or complete pairs of key and value, to
 * whatever the caller has open. Keys appear in the order of the calls, so a Key must be followed
 * by exactly one value and each Begin matched by its End. The document's own texts are converted
 * from code page 1250 on the way in, while the TeX and speech are passed on as they come.
 */
#include "tools/formulatool/formula_json.h"

#include "mathtree/speech.h"
#include "mathtree/tex_writer.h"
#include "platform/cp1250.h"
#include "tools/formulatool/formula_forms.h"
#include "tools/formulatool/json_writer.h"

namespace {

void WriteRect(JsonWriter& json, const TRect& rect)
{
    // Readers go by position here: left, top, right, bottom, so [40,12,60,30] runs from 40 to 60
    // across.
    json.BeginArray().Int(rect.Left).Int(rect.Top).Int(rect.Right).Int(rect.Bottom).EndArray();
}

void WriteItem(JsonWriter& json, const TFormulaItem& item)
{
    json.BeginObject();
    json.Key("kind").Int(item.Kind);
    json.Key("rect");
    WriteRect(json, item.Rect);
    json.Key("text").String(Cp1250ToUtf8(item.Text));
    json.Key("font_index").Int(item.FontIndex);
    json.Key("font_size").Int(item.FontSize);
    json.Key("bold").Bool(item.Bold);
    json.Key("italic").Bool(item.Italic);
    json.Key("selected").Bool(item.Selected);
    json.Key("color").Int(item.Color);
    // Only user items have this key; null in it marks a user item whose Sign is not set.
    if (item.Kind == fkUser) {
        json.Key("sign");
        if (item.Sign)
            json.String(Cp1250ToUtf8(item.Sign->Name));
        else
            json.Null();
    }
    json.EndObject();
}

void WriteRegion(JsonWriter& json, const TLibRegion& region)
{
    json.BeginObject();
    json.Key("kind").Int(region.RegionKind);
    json.Key("pen").BeginObject();
    json.Key("style").Int(region.Pen.Style).Key("width").Int(region.Pen.Width).Key("color").Int(region.Pen.Color);
    json.EndObject();
    json.Key("brush").BeginObject();
    json.Key("style").Int(region.Brush.Style).Key("color").Int(region.Brush.Color);
    json.EndObject();
    json.Key("points").BeginArray();
    for (const LibPoint& point : region.Points)
        json.BeginArray().Int(point.X).Int(point.Y).Int(point.PointKind).EndArray();
    json.EndArray();
    json.EndObject();
}

void WriteSign(JsonWriter& json, const TLibItem& sign)
{
    json.BeginObject();
    json.Key("name").String(Cp1250ToUtf8(sign.Name));
    json.Key("width").Int(sign.Width);
    json.Key("height").Int(sign.Height);
    json.Key("regions").BeginArray();
    for (const TLibRegion& region : sign.Regions)
        WriteRegion(json, region);
    json.EndArray();
    json.EndObject();
}

// The formula read as TeX and aloud; both null when an item has no TeX form, which is listed.
void WriteForms(JsonWriter& json, const TmFormula& formula)
{
    // One tree serves the check and both forms, so the list of unknown items matches the forms
    // given.
    const MathNode tree = WholeFormulaTree(formula);
    const std::vector<TRect> unknown = UnknownItems(tree);
    if (unknown.empty()) {
        json.Key("tex").String(WriteTex(tree));
        json.Key("speech").String(SpeakMath(tree));
    } else {
        json.Key("tex").Null();
        json.Key("speech").Null();
    }
    // The array is written in both cases, and is empty exactly when tex and speech are strings.
    json.Key("without_tex").BeginArray();
    for (const TRect& box : unknown)
        WriteRect(json, box);
    json.EndArray();
}

}  // namespace

std::string FormulaToJson(const TmFormula& formula, int readResult, const SignList& signs)
{
    JsonWriter json;
    json.BeginObject();
    // Any version other than fv1_1 is written as 1.00.
    json.Key("version").String(formula.FormulaVersion() == fv1_1 ? "1.10" : "1.00");
    json.Key("read_result").Int(readResult);
    json.Key("grid").BeginObject();
    json.Key("x").Int(formula.Gridx()).Key("y").Int(formula.Gridy()).Key("visible").Bool(formula.GridVisible());
    json.EndObject();
    json.Key("fonts").BeginArray();
    for (const std::string& font : formula.Fonts())
        json.String(Cp1250ToUtf8(font));
    json.EndArray();
    json.Key("sel_index").Int(formula.SelIndex());
    json.Key("items").BeginArray();
    for (int i = 0; i < formula.ItemCount(); ++i)
        WriteItem(json, *formula.GetItem(i));
    json.EndArray();
    // Reading the structure measures with fonts, so the application must be running by now.
    WriteForms(json, formula);
    json.Key("signs").BeginArray();
    for (const TLibItem& sign : signs)
        WriteSign(json, sign);
    json.EndArray();
    json.EndObject();
    // Text() refers to a string inside the local writer; returning by value copies it before the
    // writer goes.
    return json.Text();
}
