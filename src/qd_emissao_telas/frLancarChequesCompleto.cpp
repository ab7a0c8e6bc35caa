#include "frLancarChequesCompleto.h"

#include <CustomEdit.h>
#include <DBGrids.h>
#include <Guard.h>
#include <StdCtrls.h>
#include <dmConnection.h>
#include <uQD_Classes.h>
#include <ztDBEdits.h>

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QRadioButton>

namespace frLancarChequesCompleto_impl {

// List position, item and code of each document type.
const struct {
    const char* Item;
    const char* Codigo;
} TiposDoc[] = {{"Cheque", "C"}, {"Título", "D"}, {"Cartão", "T"}, {"Boleto", "B"},
                {"Outro", "O"},  {"Fatura", "F"}, {"DARF", "0"},   {"DAE", "1"},
                {"DAS", "2"},    {"DAM", "3"},    {"Contra Cheque", "H"}, {"Carnê", "N"}};

[[noreturn]] void TipoDocInvalido() {
    throw uQD_Classes::EValidationError(QString::fromUtf8("Tipo de documento inválido."));
}

TztEdit* NovoTextoCheque(QWidget* Pai, const char* Nome, int Tamanho) {
    auto* e = new TztEdit(Pai, QLatin1String(Nome));
    e->SetMaxLength(Tamanho);
    e->setMaximumWidth(110);
    return e;
}

}  // namespace frLancarChequesCompleto_impl

using namespace frLancarChequesCompleto_impl;

TfrmLancarChequesCompleto::TfrmLancarChequesCompleto(QWidget* Owner) : TfrmLancarCheques(Owner) {
    CriarComponentesCompleto();
    // The agents' table keeps its key and bank as id and cod_banco.
    if (Connection) {
        const TDBContext ctx = TDBContext::Compartilhado();
        qryAgentes.SetDatabase(ctx.Database);
        qryAgentes.SetTransaction(ctx.Transaction);
        qryAgentes.SQL().SetText(QStringLiteral(
            "select a.id codigo, a.nome, a.cod_banco acodbanco, a.conta, a.dig_conta, a.agencia, a.dig_agencia from "
            "agentes_cobranca a order by a.id"));
        qryAgentes.Open();
    }
    dsAgentes.SetDataSet(&qryAgentes);
    dlcbAgentesCobranca->SetListSource(&dsAgentes);
    LimparDadosCheque();
    SemAgenteCobranca = false;
}

TfrmLancarChequesCompleto::~TfrmLancarChequesCompleto() { dlcbAgentesCobranca->SetListSource(nullptr); }

void TfrmLancarChequesCompleto::CriarComponentesCompleto() {
    setObjectName(QStringLiteral("frmLancarChequesCompleto"));
    auto* g = static_cast<QGridLayout*>(pnlDetalhes->layout());
    lblTipoDoc = new QLabel(QStringLiteral("Tipo de Doc.:"), pnlDetalhes);
    cboTipoDoc = new QComboBox(pnlDetalhes);
    cboTipoDoc->setObjectName(QStringLiteral("cboTipoDoc"));
    for (const auto& t : TiposDoc) cboTipoDoc->addItem(QString::fromUtf8(t.Item));
    cboTipoDoc->setCurrentIndex(-1);
    cboTipoDoc->setEnabled(false);
    lblAgencia = new QLabel(QString::fromUtf8("Agência:"), pnlDetalhes);
    edtAgencia = NovoTextoCheque(pnlDetalhes, "edtAgencia", 8);
    lblConta = new QLabel(QStringLiteral("Conta:"), pnlDetalhes);
    edtConta = NovoTextoCheque(pnlDetalhes, "edtConta", 10);
    lblNumCheque = new QLabel(QStringLiteral("No Cheque:"), pnlDetalhes);
    edtNumCheque = NovoTextoCheque(pnlDetalhes, "edtNumCheque", 10);
    lblAgentesCobranca = new QLabel(QString::fromUtf8("Agente de Cobrança"), pnlDetalhes);
    dlcbAgentesCobranca = new TDBLookupComboBox(pnlDetalhes, QStringLiteral("dlcbAgentesCobranca"));
    dlcbAgentesCobranca->SetKeyField(QStringLiteral("codigo"));
    dlcbAgentesCobranca->SetListField(QStringLiteral("nome"));
    dlcbAgentesCobranca->setMinimumWidth(220);
    lblAgentesCobranca->setVisible(false);
    dlcbAgentesCobranca->setVisible(false);
    // The type first; bank or agent share the first row's last cell.
    g->removeWidget(lblBanco);
    g->removeWidget(dlcbBanco);
    g->addWidget(lblTipoDoc, 0, 0);
    g->addWidget(cboTipoDoc, 1, 0);
    g->addWidget(lblBanco, 0, 1);
    g->addWidget(dlcbBanco, 1, 1);
    g->addWidget(lblAgentesCobranca, 0, 1);
    g->addWidget(dlcbAgentesCobranca, 1, 1);
    g->addWidget(lblAgencia, 0, 2);
    g->addWidget(edtAgencia, 1, 2);
    g->addWidget(lblConta, 0, 3);
    g->addWidget(edtConta, 1, 3);
    g->addWidget(lblNumCheque, 0, 4);
    g->addWidget(edtNumCheque, 1, 4);
    g->setColumnStretch(4, 0);
    g->setColumnStretch(5, 1);

    AdicionarColuna("Agencia", "", 70);
    AdicionarColuna("Conta", "", 90);
    AdicionarColuna("Cheque", "", 90);
    AdicionarColuna("DV", "", 0);
    dbgCheques->Columns()[dbgCheques->Columns().Count() - 1].SetVisible(false);

    // The agent's account, branch and bank as soon as it is chosen.
    Ligar(dlcbAgentesCobranca, &QComboBox::activated, this, [this] { dlcbAgentesCobrancaExit(); });
    Ligar(edtNumCheque, &TztCustomEdit::Enter, this, [this] {
        SetAdicionarPadrao(radGerarCheques->isChecked() && cboTipoDoc->currentIndex() == 0);
    });
}

void TfrmLancarChequesCompleto::LimparDadosCheque() {
    edtAgencia->clear();
    edtConta->clear();
    edtNumCheque->clear();
}

void TfrmLancarChequesCompleto::Reiniciar() {
    TfrmLancarCheques::Reiniciar();
    LimparDadosCheque();
}

QString TfrmLancarChequesCompleto::GetTipoDoc() const {
    const int i = cboTipoDoc->currentIndex();
    if (i < 0 || i >= int(std::size(TiposDoc))) TipoDocInvalido();
    return QLatin1String(TiposDoc[i].Codigo);
}

void TfrmLancarChequesCompleto::SetTipoDoc(const QString& Codigo) {
    int indice = -1;
    for (int i = 0; i < int(std::size(TiposDoc)) && indice < 0; ++i)
        if (Codigo == QLatin1String(TiposDoc[i].Codigo)) indice = i;
    if (indice < 0) TipoDocInvalido();
    cboTipoDoc->setCurrentIndex(indice);
    const bool cheque = Codigo == QStringLiteral("C");
    const bool boleto = Codigo == QStringLiteral("B");
    edtNumCheque->setEnabled(cheque);
    edtNumCheque->setVisible(cheque);
    lblNumCheque->setVisible(cheque);
    edtAgencia->setEnabled(cheque || boleto);
    edtConta->setEnabled(cheque || boleto);
    if (cheque) {
        radGerarCheques->setText(QStringLiteral("Gerar Cheques"));
        radLancar->setText(QString::fromUtf8("Lançar Cheques"));
    } else if (boleto) {
        radGerarCheques->setText(QStringLiteral("Gerar Boletos"));
        radLancar->setText(QString::fromUtf8("Lançar Boletos"));
    }
    const bool agente = boleto && !SemAgenteCobranca;
    lblBanco->setVisible(!boleto);
    dlcbBanco->setVisible(!boleto);
    lblAgentesCobranca->setVisible(agente);
    dlcbAgentesCobranca->setVisible(agente);
}

int TfrmLancarChequesCompleto::GetAgenteCobranca() const { return dlcbAgentesCobranca->KeyValue().toInt(); }

void TfrmLancarChequesCompleto::dlcbAgentesCobrancaExit() {
    const int linha = LinhaDaChave(qryAgentes, QStringLiteral("codigo"), dlcbAgentesCobranca->KeyValue());
    if (linha < 0) return;
    auto texto = [&](const char* Campo) { return qryAgentes.FieldByName(QLatin1String(Campo)).AsString().trimmed(); };
    edtConta->SetText(texto("conta") + texto("dig_conta"));
    edtAgencia->SetText(texto("agencia") + texto("dig_agencia"));
    dlcbBanco->setCurrentIndex(LinhaDaChave(qryBancos, QStringLiteral("ACODBANCO"), texto("acodbanco")));
}

void TfrmLancarChequesCompleto::btnAdicionarChqClick() {
    if (cboTipoDoc->currentIndex() == 0 &&
        (edtNumCheque->Text().trimmed().isEmpty() || edtConta->Text().trimmed().isEmpty() ||
         edtAgencia->Text().trimmed().isEmpty()))
        throw uQD_Classes::EValidationError(QString::fromUtf8("É necessário informar: Agencia, Conta e No. Cheque."));
    TfrmLancarCheques::btnAdicionarChqClick();
    edtNumCheque->clear();
}

void TfrmLancarChequesCompleto::PreencherDadosCheque() {
    cdsCheques.FieldByName(QStringLiteral("Conta")).SetAsString(edtConta->Text());
    cdsCheques.FieldByName(QStringLiteral("Agencia")).SetAsString(edtAgencia->Text());
    cdsCheques.FieldByName(QStringLiteral("Cheque")).SetAsString(edtNumCheque->Text());
}

bool TfrmLancarChequesCompleto::AdicionarPadraoNaData() const {
    return radGerarCheques->isChecked() && cboTipoDoc->currentIndex() != 0;
}
