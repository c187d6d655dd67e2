#include "glass_build_up.h"

#include <algorithm>
#include <optional>

#include "calc/number_cell.h"
#include "calc/number_text.h"
#include "calc/typed_text.h"

namespace {

enum class Layer { Glass, Bare, Gas, Interlayer };

struct Ply {
    std::string text;  // as written: "12A"
    Layer layer;
    double thickness;
};

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// What a layer's word after its thickness makes it; none for a word not known.
std::optional<Layer> LayerOf(std::string kind) {
    if (kind.starts_with("mm")) kind.erase(0, 2);
    std::erase(kind, '-');
    for (const char* gas : {"a", "ar", "kr", "air", "空气", "氩气"})
        if (kind == gas) return Layer::Gas;
    for (const char* interlayer : {"pvb", "sgp", "eva"})
        if (kind == interlayer) return Layer::Interlayer;
    for (const char* glass : {"lowe", "钢化", "半钢化", "超白", "tp", "hs", "ft"})
        if (kind == glass) return Layer::Glass;
    if (kind.empty()) return Layer::Bare;
    return std::nullopt;
}

// The layers between "+", each a thickness and a kind; an error naming the first that is neither.
std::vector<Ply> ReadLayers(const std::string& text, std::string& error) {
    std::vector<std::string> tokens(1);
    for (const char c : text) {
        if (c == '+')
            tokens.emplace_back();
        else
            tokens.back() += c;
    }
    std::vector<Ply> plies;
    for (const std::string& token : tokens) {
        std::size_t end = 0;
        while (end < token.size() && (IsDigit(token[end]) || token[end] == '.')) ++end;
        const NumberCell thickness = ReadNumberCell(token.substr(0, end), Unit::Length);
        if (thickness.number.empty() || StrictNumber(thickness.number) <= 0) {
            error = "“" + token + "”不是一层的厚度（mm）";
            return {};
        }
        const std::optional<Layer> layer = LayerOf(Normalised(token.substr(end), false));
        if (!layer) {
            error = "“" + token + "”不知是玻璃、气体层还是胶片";
            return {};
        }
        plies.push_back({token, *layer, StrictNumber(thickness.number)});
    }
    return plies;
}

bool Between(Layer layer) { return layer == Layer::Gas || layer == Layer::Interlayer; }

}  // namespace

GlassBuildUp ReadGlassBuildUp(std::string_view text) {
    GlassBuildUp read;
    const std::string narrow = Normalised(text, false, false);  // a full-width "＋" as "+"
    if (narrow.empty()) {
        read.error = "空白";
        return read;
    }
    const std::vector<Ply> layers = ReadLayers(narrow, read.error);
    if (layers.empty()) return read;
    // Gas and interlayers stand between plies, never outside them.
    for (const Ply* end : {&layers.front(), &layers.back()})
        if (Between(end->layer)) {
            read.error = "最外层的“" + end->text + "”应是玻璃";
            return read;
        }
    // A bare number is glass at either end, and beside a gas or an interlayer, which stand between
    // plies; between two plies it may as well be the gap.
    std::string asked;
    bool ambiguous = false;
    for (std::size_t i = 0; i < layers.size(); ++i) {
        const bool middle = i > 0 && i + 1 < layers.size();
        const bool gap = middle && layers[i].layer == Layer::Bare && !Between(layers[i - 1].layer) &&
                         !Between(layers[i + 1].layer);
        ambiguous = ambiguous || gap;
        asked += (i ? "+" : "") + layers[i].text + (gap ? "A" : "");
        if (!Between(layers[i].layer)) read.plies.push_back(layers[i].thickness);
    }
    if (ambiguous) {
        read.plies.clear();
        read.error = "中间的裸数可能是气体层，也可能是玻璃：写作 " + asked + "？";
    }
    return read;
}
