#include "fmCadCstIbsCbs.h"

#include "fmDlgPesquisaCstIbsCbs.h"
#include "uMaiusculas.h"

#include <CustomEdit.h>
#include <StdCtrls.h>
#include <dmCSTIbsCbs.h>
#include <dmNCM.h>
#include <fmDlgPesquisaClassTribIbsCbs.h>
#include <ztDBCtrls.h>
#include <ztDBEdits.h>

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>

namespace fmCadCstIbsCbs_impl {

TDBEdit* EditDe(QWidget* Pai, TDataSource& Fonte, const char* Nome, const char* Campo, int Tamanho = 0) {
    auto* e = new TDBEdit(Pai, QLatin1String(Nome));
    e->SetDataSource(&Fonte);
    e->SetDataField(QLatin1String(Campo));
    if (Tamanho > 0) e->SetMaxLength(Tamanho);
    return e;
}

TDBCheckBox* MarcaDe(QWidget* Pai, TDataSource& Fonte, const char* Nome, const char* Campo, const char* Texto) {
    auto* c = new TDBCheckBox(Pai, QLatin1String(Nome));
    c->SetCaption(QString::fromUtf8(Texto));
    c->SetDataSource(&Fonte);
    c->SetDataField(QLatin1String(Campo));
    return c;
}

// The code box: digits and "-" (the table's codes are digits; the dash
// separates nothing yet but the old screen let it through).
void CodigoDigitado(TztEdit& Codigo, int Tamanho) {
    Codigo.SetOptions(foNumeric);
    Codigo.SetAcceptChars(QStringLiteral("-"));
    Codigo.SetMaxLength(Tamanho);
}

}  // namespace fmCadCstIbsCbs_impl

using namespace fmCadCstIbsCbs_impl;

// ---------------------------------------------------------------- CST

TfrmCadCstIbsCbs::TfrmCadCstIbsCbs(QWidget* Owner) : TfrmCadCodigoFiscal(Owner) {
    setObjectName(QStringLiteral("frmCadCstIbsCbs"));
    SetCaption(QStringLiteral("Cadastro de CST IBS/CBS"));
    setToolTip(QStringLiteral("Cadastro de CST IBS/CBS"));
    SetChavePrograma(QStringLiteral("CST_IBS_CBS"));
    OcultarImpressao(*this);
    CodigoDigitado(*edtCodigo, 3);
    edtCodigo->setToolTip(QStringLiteral("Código da CST IBS/CBS (máximo 3 caracteres)"));
    edtDescricao->SetDataField(QStringLiteral("DESCRICAO"));
    edtDescricao->SetMaxLength(60);
    edtDescricao->setFixedWidth(420);
    edtDescricao->setToolTip(QStringLiteral("Descrição da CST IBS/CBS"));

    auto* painel = new QWidget(this);
    auto* grade = new QGridLayout(painel);
    grade->setContentsMargins(16, 0, 16, 16);
    edtFinalidade = EditDe(painel, DSDados, "edtFinalidade", "FINALIDADE", 100);
    edtFinalidade->setValidator(new TValidadorMaiusculas(edtFinalidade));
    edtFinalidade->setToolTip(QStringLiteral("Finalidade da CST IBS/CBS"));
    edtFinalidade->setFixedWidth(501);
    grade->addWidget(new QLabel(QStringLiteral("Finalidade:"), painel), 0, 0);
    grade->addWidget(edtFinalidade, 1, 0);
    grade->setColumnStretch(1, 1);
    AdicionarAoCorpo(painel);
    setTabOrder(edtDescricao, edtFinalidade);
}

TfrmCadCstIbsCbs::~TfrmCadCstIbsCbs() {
    DSDados.SetDataSet(nullptr);
    delete FCST;
}

void TfrmCadCstIbsCbs::FormCreate() {
    FCST = new TCSTIbsCbs(this, FSessao ? FSessao->Contexto() : TDBContext::Compartilhado());
    SetBizObj(FCST);
    FCST->FindByKey(-1);
    DSDados.SetDataSet(&FCST->GetDataSet());
    SetPesquisa(&TfrmDlgPesquisaCstIbsCbs::Pesquisar);
    TfrmCad2Flds::FormCreate();
    spdFind->setToolTip(QStringLiteral("Clique aqui para pesquisar as CST IBS/CBS"));
}

// ---------------------------------------------------------------- classification

TfrmCadClassTribIbsCbs::TfrmCadClassTribIbsCbs(QWidget* Owner) : TfrmCadCodigoFiscal(Owner) {
    setObjectName(QStringLiteral("frmCadClassTribIbsCbs"));
    SetCaption(QStringLiteral("Cadastro de Classificação Fiscal  (IBS/CBS)"));
    SetChavePrograma(QStringLiteral("CLA_TRI_IBS_CBS"));
    CodigoDigitado(*edtCodigo, 6);
    edtCodigo->setFixedWidth(70);
    edtDescricao->SetDataField(QStringLiteral("DESCRICAO"));
    edtDescricao->SetMaxLength(200);
    edtDescricao->setFixedWidth(520);

    auto* painel = new QWidget(this);
    auto* grade = new QGridLayout(painel);
    grade->setContentsMargins(16, 0, 16, 16);
    memDescricaoCompleta = new TDBMemo(painel, QStringLiteral("memDescricaoCompleta"));
    memDescricaoCompleta->SetDataSource(&DSDados);
    memDescricaoCompleta->SetDataField(QStringLiteral("DESCRICAO_COMPLETA"));
    memDescricaoCompleta->setFixedHeight(80);
    grade->addWidget(new QLabel(QStringLiteral("Descrição Completa"), painel), 0, 0, 1, 2);
    grade->addWidget(memDescricaoCompleta, 1, 0, 1, 2);

    auto* tributacao = new QGroupBox(QStringLiteral(" Tributação "), painel);
    auto* t = new QGridLayout(tributacao);
    chkTribRegular = MarcaDe(tributacao, DSDados, "chkTribRegular", "IND_TRIB_REGULAR", "Ind. Trib. Regular");
    chkCredPres = MarcaDe(tributacao, DSDados, "chkCredPres", "IND_CRED_PRES", "Ind. Crédito Pres.");
    chkEstornoCred = MarcaDe(tributacao, DSDados, "chkEstornoCred", "IND_ESTORNO_CRED", "Ind. Estorno Créd.");
    edtPercRedIbs = EditDe(tributacao, DSDados, "edtPercRedIbs", "PERC_RED_IBS");
    edtPercRedCbs = EditDe(tributacao, DSDados, "edtPercRedCbs", "PERC_RED_CBS");
    cboTipoAliq = new TztDbValueCombobox(tributacao, QStringLiteral("cboTipoAliq"));
    cboTipoAliq->SetStyle(csDropDownList);
    cboTipoAliq->SetItems({QStringLiteral("00 - Sem Alíquota"), QStringLiteral("01 - Padrão"),
                           QStringLiteral("02 - Fixa"), QStringLiteral("03 - Uniforme Nacional"),
                           QStringLiteral("04 - Uniforme Setorial")});
    cboTipoAliq->SetValues({QStringLiteral("00"), QStringLiteral("01"), QStringLiteral("02"), QStringLiteral("03"),
                            QStringLiteral("04")});
    cboTipoAliq->SetDataSource(&DSDados);
    cboTipoAliq->SetDataField(QStringLiteral("TIPO_ALIQ"));
    edtAnexo = EditDe(tributacao, DSDados, "edtAnexo", "ANEXO", 10);
    t->addWidget(chkTribRegular, 0, 0);
    t->addWidget(chkCredPres, 0, 1);
    t->addWidget(chkEstornoCred, 0, 2);
    t->addWidget(new QLabel(QStringLiteral("% Redução IBS"), tributacao), 1, 0);
    t->addWidget(new QLabel(QStringLiteral("% Redução CBS"), tributacao), 1, 1);
    t->addWidget(new QLabel(QStringLiteral("Tipo de Alíquota"), tributacao), 1, 2);
    t->addWidget(new QLabel(QStringLiteral("Anexo"), tributacao), 1, 3);
    t->addWidget(edtPercRedIbs, 2, 0);
    t->addWidget(edtPercRedCbs, 2, 1);
    t->addWidget(cboTipoAliq, 2, 2);
    t->addWidget(edtAnexo, 2, 3);
    grade->addWidget(tributacao, 2, 0);

    auto* documentos = new QGroupBox(QStringLiteral(" Documentos Fiscais Permitidos "), painel);
    auto* d = new QGridLayout(documentos);
    chkNFe = MarcaDe(documentos, DSDados, "chkNFe", "IND_NFE", "NF-e");
    chkNFCe = MarcaDe(documentos, DSDados, "chkNFCe", "IND_NFCE", "NFC-e");
    d->addWidget(chkNFe, 0, 0);
    d->addWidget(chkNFCe, 1, 0);
    // The other documents keep their flags, shown nowhere yet.
    static const struct {
        const char* Campo;
        const char* Texto;
    } ocultos[] = {{"IND_CTE", "CT-e"},     {"IND_CTEOS", "CT-e OS"}, {"IND_BPE", "BP-e"},
                   {"IND_NF3E", "NF3-e"},   {"IND_NFCOM", "NFCom"},   {"IND_NFSE", "NFSe"},
                   {"IND_BPETM", "BP-e TM"}, {"IND_BPETA", "BP-e TA"}, {"IND_NFAG", "NF Agro"},
                   {"IND_NFSVIA", "NF SVA"}, {"IND_NFABI", "NF ABI"},  {"IND_NFGAS", "NF Gás"},
                   {"IND_DERE", "DERE"}};
    for (const auto& o : ocultos) MarcaDe(documentos, DSDados, o.Campo, o.Campo, o.Texto)->setVisible(false);
    grade->addWidget(documentos, 2, 1);
    grade->setColumnStretch(2, 1);
    grade->setRowStretch(3, 1);
    AdicionarAoCorpo(painel);
}

TfrmCadClassTribIbsCbs::~TfrmCadClassTribIbsCbs() {
    DSDados.SetDataSet(nullptr);
    delete FClassTrib;
}

void TfrmCadClassTribIbsCbs::FormCreate() {
    FClassTrib = new TClassTribIbsCbs(nullptr, FSessao ? FSessao->Contexto() : TDBContext::Compartilhado());
    SetBizObj(FClassTrib);
    FClassTrib->FindByKey(-1);
    DSDados.SetDataSet(&FClassTrib->GetDataSet());
    SetPesquisa(&TfrmDlgPesquisaClassTribIbsCbs::Pesquisar);
    TfrmCad2Flds::FormCreate();
}
