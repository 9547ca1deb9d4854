/*
 * Picks or fills the converter's texts by map kind, target, path or line number. The functions
 * keep no state: fixed messages come back as views of constant text, while texts with a number,
 * file name or path put into them come back as new strings. Functions that take a map kind expect
 * 1 to 3, so a target has to go through MapKindOfTarget first; ResultHeadline takes the target
 * itself.
 */
#include "converter/converter_messages.h"

namespace velmor::converter_text {
namespace {

// Any kind other than 2 or 3 gives 25000, while the message pickers below fall back to 200000.
std::string_view KindNumber(int mapKind) {
  switch (mapKind) {
    case 2:
      return "50000";
    case 3:
      return "200000";
    default:
      return "25000";
  }
}

std::string_view DefaultParameterFileName(int mapKind) {
  switch (mapKind) {
    case 2:
      return "50_2000.prm";
    case 3:
      return "200_2000.prm";
    default:
      return "25_2000.prm";
  }
}

}  // namespace

std::string WithPath(std::string_view format, std::string_view path) {
  std::string text(format);
  const std::size_t at = text.find("%s");
  if (at != std::string::npos) text.replace(at, 2, path);
  return text;
}

std::string NotCp932Source(std::string_view path, long line) {
  // The number first, so that a "%d" in the path stays as it is.
  std::string format(kNotCp932Source);
  // The fixed text must contain "%d": without it find returns npos and replace throws
  // std::out_of_range.
  format.replace(format.find("%d"), 2, std::to_string(line));
  return WithPath(format, path);
}

std::string_view NotKanriOfKind(int mapKind) {
  switch (mapKind) {
    case 1:
      return kNotKanri25000;
    case 2:
      return kNotKanri50000;
    default:
      return kNotKanri200000;
  }
}

std::string_view SourceIsOfKind(int mapKind) {
  switch (mapKind) {
    case 1:
      return kSourceIs25000;
    case 2:
      return kSourceIs50000;
    default:
      return kSourceIs200000;
  }
}

std::string_view NotParametersOfKind(int mapKind) {
  switch (mapKind) {
    case 1:
      return kNotParameters25000;
    case 2:
      return kNotParameters50000;
    default:
      return kNotParameters200000;
  }
}

std::string ParameterDialogCaption(int mapKind) {
  return "ルセナ " + std::string(KindNumber(mapKind)) + " 変換パラメータファイルの設定";
}

std::string ParameterFilter(int mapKind) {
  return "変換ﾊﾟﾗﾒｰﾀﾌｧｲﾙ(通常は " + std::string(DefaultParameterFileName(mapKind)) +
         ")|*.prm|すべてのﾌｧｲﾙ(*.*)|*.*|";
}

std::string ReplacementGroupTitle(int mapKind) {
  return "[ルセナ " + std::string(KindNumber(mapKind)) + "（地図画像）］の差し替えファイルの指定";
}

// Target 4 has its own headline here; folding it to kind 3 would lose the nationwide wording.
std::string_view ResultHeadline(int target) {
  switch (target) {
    case 2:
      return "「ルセナ50000(地図画像)」管理ファイルの変換処理が終了しました。";
    case 3:
      return "「ルセナ200000(地図画像)」管理ファイルの変換処理が終了しました。";
    case 4:
      return "「ルセナ200000(地図画像)」全国用管理ファイルの変換処理が終了しました。";
    default:
      return "「ルセナ25000(地図画像)」管理ファイルの変換処理が終了しました。";
  }
}

}  // namespace velmor::converter_text
