/*
 * Shows one electronic receipt in a grid of read-only boxes generated from the CamposRecibo table.
 * The boxes are bound to the model's data set through dsDados, so Abrir has just to load the
 * receipt for them to fill. Executar creates the dialog, opens the receipt and then shows it, in
 * that order. A new field needs a row in the table, and a test in CriarComponentes if it should
 * take a whole line.
 */
#include "fmDlgPropRecbtoEletr.h"

#include <Forms.h>
#include <ztButton.h>
#include <ztDBEdits.h>

#include <QGridLayout>
#include <QLabel>

namespace fmDlgPropRecbtoEletr_impl {

// The fields in screen order: caption and column; two columns of controls.
const struct {
    const char* Legenda;
    const char* Campo;
} CamposRecibo[] = {
    {"Data/Hora", "DH_TRANSACAO"},        {"Administradora", "NOME_ADM"}, {"Cliente", "NOME_CLIENTE"},
    {"Nº Autorização", "NUM_AUT"},        {"NSU", "NSU"},                 {"Tipo de Operação", "TIPO"},
    {"Tipo de Parcelamento", "TIPO_PARCELAMENTO"}, {"Qtde Parcelas", "NUM_PARCELAS"}, {"Status", "STATUS"},
    {"Bandeira", "BANDEIRA"},             {"Vr Venda", "VR_VENDA"},       {"Tx Adm %", "TX_ADM"},
    {"Vr Líq", "VR_LIQ"},                 {"Vr Parcela", "VR_PARCELA"},   {"Nº PDV", "CAIXA_ID"},
    {"Nº Sessão", "SESSAO_ID"},           {"Vr Taxa Adm", "VR_TX_ADM"},   {"Tx Antecip %", "TX_ANTECIP"},
    {"Vr Taxa Antecip", "VR_TX_ANTECIP"}, {"Pos", "POS"},
};

}  // namespace fmDlgPropRecbtoEletr_impl

using namespace fmDlgPropRecbtoEletr_impl;

TfrmDlgPropRecbtoEletr::TfrmDlgPropRecbtoEletr(QWidget* Owner) : TfrmDlgOkCancelHelp(Owner) {
    // Model is declared before dsDados and so outlives it, which keeps the data set valid for as
    // long as the source points to it.
    dsDados.SetDataSet(&Model.GetDados());
    CriarComponentes();
}

TfrmDlgPropRecbtoEletr::~TfrmDlgPropRecbtoEletr() = default;

void TfrmDlgPropRecbtoEletr::CriarComponentes() {
    setObjectName(QStringLiteral("frmDlgPropRecbtoEletr"));
    SetCaption(QString::fromUtf8("Propriedades do Recebimento Eletrônico"));
    SetClientSize(560, 400);
    auto* g = new QGridLayout(Corpo());
    g->setContentsMargins(10, 10, 10, 4);
    g->setHorizontalSpacing(8);
    // Names and texts take a whole row; the short values go two to a row.
    int linha = 0, coluna = 0;
    TDBEdit* anterior = nullptr;
    for (const auto& c : CamposRecibo) {
        const QString campo = QLatin1String(c.Campo);
        const bool largo = campo == QLatin1String("NOME_ADM") || campo == QLatin1String("NOME_CLIENTE") ||
                           campo == QLatin1String("POS") || campo == QLatin1String("TIPO_PARCELAMENTO");
        // A wide field cannot start in the second column, so a half-filled row is left as it is.
        // DH_TRANSACAO takes row 0, column 0; NOME_ADM then moves to row 1, NOME_CLIENTE to row 2,
        // and NUM_AUT and NSU share row 3.
        if (largo && coluna != 0) {
            ++linha;
            coluna = 0;
        }
        auto* rotulo = new QLabel(QString::fromUtf8(c.Legenda), Corpo());
        auto* edit = new TDBEdit(Corpo(), QStringLiteral("edt") + campo);
        edit->SetDataSource(&dsDados);
        edit->SetDataField(campo);
        edit->SetReadOnly(true);
        edit->setReadOnly(true);
        rotulo->setBuddy(edit);
        // Each logical column is two grid columns, label and box: column 0 uses 0 and 1, column 1
        // uses 2 and 3. A wide box spans 1 to 3.
        g->addWidget(rotulo, linha, coluna * 2);
        g->addWidget(edit, linha, coluna * 2 + 1, 1, largo ? 3 : 1);
        // The tab order is chained explicitly from one box to the next, following the table.
        if (anterior) setTabOrder(anterior, edit);
        anterior = edit;
        Campos << edit;
        if (largo || coluna == 1) {
            ++linha;
            coluna = 0;
        } else {
            coluna = 1;
        }
    }
    g->setColumnStretch(1, 1);
    g->setColumnStretch(3, 1);
    // Spare height goes to an empty row below the last field, so the boxes stay together at the
    // top.
    g->setRowStretch(linha + 1, 1);
    // There is nothing to cancel in a read-only view, so Ok is left as the button that closes it.
    btnCancela->hide();
    btnAjuda->hide();
}

void TfrmDlgPropRecbtoEletr::Executar(int Id) {
    TFormPtr<TfrmDlgPropRecbtoEletr> dialogo(TForm::Create<TfrmDlgPropRecbtoEletr>());
    dialogo->Abrir(Id);
    dialogo->ShowModal();
}

void TfrmDlgPropRecbtoEletr::Abrir(int Id) { Model.Abrir(Id); }
