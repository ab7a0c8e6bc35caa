#include "fmConAvanFichaKardex.h"

#include <CustomEdit.h>
#include <DateUtils.h>
#include <Guard.h>
#include <StdCtrls.h>
#include <SysUtils.h>
#include <Variants.h>
#include <dmImageLists.h>
#include <dmProdutos.h>
#include <fmDlgPesquisaProduto.h>
#include <frPeriodo.h>
#include <uAppCore.h>
#include <ztCtrls.h>
#include <ztDBCtrls.h>

#include <QApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QToolButton>

namespace fmConAvanFichaKardex_impl {

const struct {
    const char* Campo;
    const char* Titulo;  // UTF-8; the group above it after "|"
} ColunasKardex[] = {
    {"DATA", "Data"},
    {"DESCRICAO", "Descrição"},
    {"QTD_ENT", "Entrada|Quant"},
    {"VR_UNIT_ENT", "Entrada|Vr Unit"},
    {"VR_TOT_ENT", "Entrada|Vr Total"},
    {"QTD_SAI", "Saída|Quant"},
    {"VR_UNIT_SAI", "Saída|Vr Unit"},
    {"VR_TOT_SAI", "Saída|Total"},
    {"QTD_SALDO", "Saldo|Quant"},
    {"VR_CUSTO_MEDIO", "Saldo|Vr Unit"},
    {"VR_SALDO", "Saldo|Vr Total"},
};

// The columns of money, kept exact; the rest are quantities and unit costs.
bool Dinheiro(const char* Campo) {
    return qstrcmp(Campo, "VR_TOT_ENT") == 0 || qstrcmp(Campo, "VR_TOT_SAI") == 0 || qstrcmp(Campo, "VR_SALDO") == 0;
}

}  // namespace fmConAvanFichaKardex_impl

using namespace fmConAvanFichaKardex_impl;

TfrmConAvanFichaKardex::TfrmConAvanFichaKardex(QWidget* Owner) : TfrmCustomConAvan(Owner) {
    setObjectName(QStringLiteral("frmConAvanFichaKardex"));
    SetCaption(QStringLiteral("Ficha Kardex"));
    lblNomeConsulta->SetCaption(QStringLiteral("Ficha Kardex"));
    CriarFiltros();
    CriarResultados();
}

TfrmConAvanFichaKardex::~TfrmConAvanFichaKardex() { DSDados.SetDataSet(nullptr); }

std::function<void(int)>& TfrmConAvanFichaKardex::AbrirItemNota() {
    static std::function<void(int)> abrir;
    return abrir;
}

void TfrmConAvanFichaKardex::CriarFiltros() {
    auto* grade = new QGridLayout(pnlFiltros);
    edtCodProduto = new TztEdit(pnlFiltros, QStringLiteral("edtCodProduto"));
    edtCodProduto->SetMaxLength(14);
    edtCodProduto->setFixedWidth(120);
    edtCodProduto->setToolTip(QStringLiteral("Informe o código do produto ou pressione F3 para pesquisar"));
    spdFindProduto = new TSpeedButton(pnlFiltros, QStringLiteral("spdFindProduto"));
    spdFindProduto->SetFlat(true);
    spdFindProduto->setFocusPolicy(Qt::NoFocus);
    lblDescricaoProduto = new QLabel(pnlFiltros);
    lblDescricaoProduto->setObjectName(QStringLiteral("lblDescricaoProduto"));
    auto* produto = new QHBoxLayout;
    produto->addWidget(edtCodProduto);
    produto->addWidget(spdFindProduto);
    produto->addWidget(lblDescricaoProduto, 1);
    auto* rotulo = new QLabel(QStringLiteral("Produto:"), pnlFiltros);
    rotulo->setBuddy(edtCodProduto);
    grade->addWidget(rotulo, 0, 0);
    grade->addLayout(produto, 0, 1);
    fmePeriodo = new TfmePeriodo(pnlFiltros);
    fmePeriodo->setObjectName(QStringLiteral("fmePeriodo"));
    grade->addWidget(new QLabel(QString::fromUtf8("A partir de:"), pnlFiltros), 1, 0);
    grade->addWidget(fmePeriodo, 1, 1, Qt::AlignLeft);
    grade->setRowStretch(2, 1);
    grade->setColumnStretch(1, 1);
    Ligar(spdFindProduto, &QToolButton::clicked, this, [this] { spdFindProdutoClick(); });
    Ligar(edtCodProduto, &TztCustomEdit::Exit, this, [this] { edtCodProdutoExit(); });
}

void TfrmConAvanFichaKardex::CriarResultados() {
    TFieldDefs& defs = cdsKardex.FieldDefs();
    defs.Add(QStringLiteral("ID"), ftInteger);
    defs.Add(QStringLiteral("NOTA_ITEM_ID"), ftInteger);
    defs.Add(QStringLiteral("DATA"), ftDate);
    defs.Add(QStringLiteral("DESCRICAO"), ftString, 120);
    for (const auto& c : ColunasKardex)
        if (qstrcmp(c.Campo, "DATA") != 0 && qstrcmp(c.Campo, "DESCRICAO") != 0) {
            if (Dinheiro(c.Campo))
                defs.Add(QLatin1String(c.Campo), ftBCD, 4);
            else
                defs.Add(QLatin1String(c.Campo), ftFloat);
        }
    cdsKardex.CreateDataSet();
    for (const auto& c : ColunasKardex) {
        TField& f = cdsKardex.FieldByName(QLatin1String(c.Campo));
        if (f.DataType() == ftFloat || f.DataType() == ftBCD)
            f.SetDisplayFormat(QLatin1String(c.Campo).startsWith(QLatin1String("QTD")) ? QStringLiteral(",0.000")
                                                                                       : QStringLiteral(",0.00"));
        QString titulo = QString::fromUtf8(c.Titulo);
        dbgResultados->Columns()
            .Add(QLatin1String(c.Campo), titulo.section(u'|', -1))
            .SetWidth(qstrcmp(c.Campo, "DESCRICAO") == 0 ? 260 : 80);
        f.SetDisplayLabel(titulo.replace(u'|', u' '));
    }
    Ligar(dbgResultados, &QAbstractItemView::doubleClicked, this, [this] { Guard([this] { AbrirLinha(); }); });
}

void TfrmConAvanFichaKardex::FormCreate() {
    TfrmCustomConAvan::FormCreate();
    QPixmap lupa;
    CarregarImagemDaBarra(24, lupa);
    spdFindProduto->SetGlyph(lupa);
    DSDados.SetDataSet(&cdsKardex);
    const TDateTime hoje = Date();
    fmePeriodo->SetDataInicial(QVariant::fromValue(StartOfTheMonth(hoje)));
    fmePeriodo->SetDataFinal(QVariant::fromValue(hoje));
}

void TfrmConAvanFichaKardex::edtCodProdutoExit() {
    const QString codigo = edtCodProduto->Text().trimmed();
    TProdutos produtos;
    lblDescricaoProduto->setText(!codigo.isEmpty() && produtos.FindByKey(codigo) ? produtos.GetDescricao() : QString());
}

void TfrmConAvanFichaKardex::spdFindProdutoClick() {
    IBundlePtr dados;
    if (!TfrmDlgPesquisaProduto::Pesquisar(dados, 0)) return;
    edtCodProduto->SetText(dados->GetString(QStringLiteral("codigo")));
    edtCodProdutoExit();
}

void TfrmConAvanFichaKardex::Pesquisar() {
    const QString codigo = edtCodProduto->Text().trimmed();
    TProdutos produtos;
    if (codigo.isEmpty() || !produtos.FindByKey(codigo)) {
        edtCodProduto->setFocus(Qt::OtherFocusReason);
        throw uAppCore::EValidationError(QStringLiteral("Informe um produto válido e tente novamente"));
    }
    const QVariant inicio = fmePeriodo->GetDataInicial();
    if (inicio.isNull()) {
        fmePeriodo->setFocus();
        throw uAppCore::EValidationError(QStringLiteral("Informe a data inicial e tente novamente"));
    }
    FLinhas = TFichaKardex::Gerar(VarToDateTime(inicio), codigo);
    cdsKardex.DisableControls();
    cdsKardex.EmptyDataSet();
    for (const TLinhaFichaKardex& l : FLinhas) {
        cdsKardex.Append();
        const auto f = [this](const char* Campo) -> TField& { return cdsKardex.FieldByName(QLatin1String(Campo)); };
        f("ID").SetAsInteger(l.Id);
        if (!l.NotaItemId.isNull()) f("NOTA_ITEM_ID").SetAsInteger(l.NotaItemId.toInt());
        f("DATA").SetAsDateTime(l.Data);
        f("DESCRICAO").SetAsString(l.Descricao);
        const std::pair<const char*, double> numeros[] = {
            {"QTD_ENT", l.QtdEnt}, {"VR_UNIT_ENT", l.VrUnitEnt}, {"QTD_SAI", l.QtdSai},
            {"VR_UNIT_SAI", l.VrUnitSai}, {"QTD_SALDO", l.QtdSaldo}, {"VR_CUSTO_MEDIO", l.VrCustoMedio}};
        for (const auto& [campo, valor] : numeros) f(campo).SetAsFloat(valor);
        const std::pair<const char*, Currency> totais[] = {
            {"VR_TOT_ENT", l.VrTotEnt}, {"VR_TOT_SAI", l.VrTotSai}, {"VR_SALDO", l.VrSaldo}};
        for (const auto& [campo, valor] : totais) f(campo).SetAsCurrency(valor);
        cdsKardex.Post();
    }
    cdsKardex.First();
    cdsKardex.EnableControls();
    AtualizarQtdRegistros();
}

void TfrmConAvanFichaKardex::AbrirLinha() {
    if (!cdsKardex.Active() || cdsKardex.IsEmpty()) return;
    TField& item = cdsKardex.FieldByName(QStringLiteral("NOTA_ITEM_ID"));
    if (item.IsNull() || !AbrirItemNota()) return;
    AbrirItemNota()(item.AsInteger());
}

void TfrmConAvanFichaKardex::FormKeyDown(Word& Key, TShiftState Shift) {
    if (Key == VK_F3 && Shift == 0 && QApplication::focusWidget() == edtCodProduto) {
        Key = 0;
        spdFindProdutoClick();
        return;
    }
    TfrmCustomConAvan::FormKeyDown(Key, Shift);
}
