#include "uGradeConsulta.h"

#include "fmDlgMarcarCampos.h"

#include <DB.h>
#include <DBGrids.h>
#include <dmConfig.h>
#include <ztDialogs.h>

#include <QFontDialog>
#include <QScopeGuard>

#include <algorithm>
#include <memory>

namespace uGradeConsulta_impl {

const QString Secao = QStringLiteral("GridFontStyle.");

// Delphi's TColor: red in the low byte.
int ParaTColor(const QColor& Cor) { return Cor.red() | (Cor.green() << 8) | (Cor.blue() << 16); }
QColor DeTColor(int Cor) { return QColor(Cor & 0xFF, (Cor >> 8) & 0xFF, (Cor >> 16) & 0xFF); }

// The style code the program stores: one style alone, or none; -1 for a mix.
int CodigoEstilo(const TGridFontStyle& F) {
    const int qtd = int(F.Negrito) + int(F.Italico) + int(F.Sublinhado) + int(F.Riscado);
    if (qtd == 0) return 4;
    if (qtd > 1) return -1;
    return F.Negrito ? 0 : F.Italico ? 1 : F.Sublinhado ? 2 : 3;
}

}  // namespace uGradeConsulta_impl

using namespace uGradeConsulta_impl;

TGridFontStyle& GridFontStyle() {
    static TGridFontStyle Fonte;
    return Fonte;
}

namespace GradeConsulta {

void PercorrerSelecao(TDataSet& Dados, TDBGrid& Grade, const std::function<bool(bool)>& Marcar) {
    if (!Dados.Active()) return;
    TBookmarkList& selecao = Grade.SelectedRows();
    Dados.DisableControls();
    auto reabilitar = qScopeGuard([&Dados] { Dados.EnableControls(); });
    for (Dados.First(); !Dados.Eof(); Dados.Next()) selecao.SetCurrentRowSelected(Marcar(selecao.CurrentRowSelected()));
}

bool EscolherCampos(TDBGrid& Grade, TDataSet& Dados) {
    TColumns& colunas = Grade.Columns();
    // A grid showing the dataset's own fields gets columns to hide.
    if (colunas.Count() == 0 && Dados.Active())
        for (int i = 0; i < Dados.FieldCount(); ++i) colunas.Add(Dados.Fields()[i].FieldName());
    return EscolherColunasDaGrade(Grade);
}

bool EscolherFonte(QWidget* Pai, QFont& Fonte) {
    bool ok = false;
    const QFont escolhida = QFontDialog::getFont(&ok, Fonte, Pai, QStringLiteral("Fonte"));
    if (ok) Fonte = escolhida;
    return ok;
}

void AdotarFonte(TDBGrid& Grade, QFont Fonte) {
    if (Fonte.pointSize() > 0) Fonte.setPointSize(std::clamp(Fonte.pointSize(), 6, 14));
    Grade.setFont(Fonte);
    TGridFontStyle& g = GridFontStyle();
    g.Cor = Grade.palette().color(QPalette::Text);
    g.Tamanho = Fonte.pointSize();
    g.Negrito = Fonte.bold();
    g.Italico = Fonte.italic();
    g.Sublinhado = Fonte.underline();
    g.Riscado = Fonte.strikeOut();
    g.Nome = Fonte.family();
}

bool RestaurarPadrao() {
    if (!Confirmar(QStringLiteral("Restaurar Padrões"), QStringLiteral("Estilo"))) return false;
    GridFontStyle() = TGridFontStyle();
    return true;
}

void GravarFonte() {
    const TGridFontStyle& g = GridFontStyle();
    TLocalConfig& cfg = GetLocalConfig();
    cfg.GravarInteger(Secao + QStringLiteral("CorFonte"), ParaTColor(g.Cor));
    cfg.GravarInteger(Secao + QStringLiteral("TamFonte"), g.Tamanho);
    if (const int estilo = CodigoEstilo(g); estilo >= 0) cfg.GravarInteger(Secao + QStringLiteral("EstiloFonte"), estilo);
    cfg.GravarString(Secao + QStringLiteral("NomeFonte"), g.Nome);
}

void CarregarFonte(TDBGrid& Grade) {
    const TLocalConfig& cfg = GetLocalConfig();
    QFont fonte(cfg.LerString(Secao + QStringLiteral("NomeFonte"), QStringLiteral("Tahoma")),
                cfg.LerInteger(Secao + QStringLiteral("TamFonte"), 8));
    switch (cfg.LerInteger(Secao + QStringLiteral("EstiloFonte"), 1)) {
        case 0: fonte.setBold(true); break;
        case 1: fonte.setItalic(true); break;
        case 2: fonte.setUnderline(true); break;
        case 3: fonte.setStrikeOut(true); break;
        default: break;
    }
    Grade.setFont(fonte);
    QPalette p = Grade.palette();
    p.setColor(QPalette::Text, DeTColor(cfg.LerInteger(Secao + QStringLiteral("CorFonte"), 0)));
    Grade.setPalette(p);
}

}  // namespace GradeConsulta
