#include "fmDlgGerarRemessaCobranca.h"

#include <CustomEdit.h>
#include <DBGrids.h>
#include <Guard.h>
#include <Servicos.h>
#include <SysUtils.h>
#include <dmConfig.h>
#include <dmConfigEmpresa.h>
#include <uAppCore.h>
#include <ztButton.h>
#include <ztDialogs.h>

#include <QComboBox>
#include <QDir>
#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace fmDlgGerarRemessaCobranca_impl {

// The grid's columns: field, caption, type, size.
struct TCampoTitulo {
    const char* Campo;
    const char* Legenda;
    TFieldType Tipo;
    int Tamanho;
};
const TCampoTitulo CamposTitulo[] = {
    {"Id", "Id", ftInteger, 0},
    {"Especie", "Espécie", ftString, 2},
    {"Documento", "Documento", ftString, 25},
    {"Desdobramento", "Desdobramento", ftString, 3},
    {"Vr_Nominal", "Vr Nominal", ftBCD, 2},
    {"Vr_Desconto", "Vr Desconto", ftBCD, 2},
    {"Vr_Abatimento", "Vr Abatimento", ftBCD, 2},
    {"Vr_Juros", "Vr Juros", ftBCD, 2},
    {"Vr_Multa", "Vr Multa", ftBCD, 2},
    {"Dt_Emissao", "Dt Emissão", ftDate, 0},
    {"Dt_Vencto", "Dt Vencto", ftDate, 0},
    {"Nosso_Numero", "Nosso Número", ftString, 20},
    {"Cod_Cliente", "Cód Cliente", ftInteger, 0},
    {"Nome_Cliente", "Nome Cliente", ftString, 60},
    {"End_Cliente", "Endereço", ftString, 60},
    {"Bai_Cliente", "Bairro", ftString, 60},
    {"Cid_Cliente", "Cidade", ftString, 60},
    {"Uf_Cliente", "UF", ftString, 2},
    {"Cep_Cliente", "CEP", ftString, 8},
    {"Num_Cliente", "Nº", ftString, 10},
    {"Email_Cliente", "Email", ftString, 60},
    {"Fone_Cliente", "Fone", ftString, 20},
    {"Tp_Cliente", "Ttipo", ftString, 1},
    {"Cpf_Cnpj_Cliente", "CPF/CNPJ", ftString, 14},
};

}  // namespace fmDlgGerarRemessaCobranca_impl

using namespace fmDlgGerarRemessaCobranca_impl;

TfrmDlgGerarRemessaCobranca::TfrmDlgGerarRemessaCobranca(QWidget* Owner) : TfrmDlgOkCancelHelp(Owner) {
    CriarCamposTitulos();
    CriarComponentes();
    FRemessa.OnPergunta = MessageBox;
    FRemessa.OnEscolherPasta = [](const QString& Sugerida) {
        return TServicos::Arquivos().EscolherPasta(QStringLiteral("Pasta do arquivo de remessa"),
                                                   QDir::home().filePath(Sugerida));
    };
}

TfrmDlgGerarRemessaCobranca::~TfrmDlgGerarRemessaCobranca() = default;

void TfrmDlgGerarRemessaCobranca::CriarCamposTitulos() {
    for (const TCampoTitulo& c : CamposTitulo)
        cdsTitulos.FieldDefs().Add(QLatin1String(c.Campo), c.Tipo, c.Tamanho);
    cdsTitulos.CreateDataSet();
    for (const TCampoTitulo& c : CamposTitulo) {
        TField& f = cdsTitulos.FieldByName(QLatin1String(c.Campo));
        f.SetDisplayLabel(QString::fromUtf8(c.Legenda));
        if (c.Tipo == ftBCD) f.SetDisplayFormat(QStringLiteral(",0.00"));
        if (c.Tipo == ftDate) f.SetDisplayFormat(QStringLiteral("dd/mm/yyyy"));
    }
    cdsTitulos.FieldByName(QStringLiteral("Id")).SetVisible(false);
    dsTitulos.SetDataSet(&cdsTitulos);
}

void TfrmDlgGerarRemessaCobranca::CriarComponentes() {
    setObjectName(QStringLiteral("frmDlgGerarRemessaCobranca"));
    SetCaption(QStringLiteral("Gerar Remessa"));
    SetClientSize(780, 430);
    auto* v = new QVBoxLayout(Corpo());
    v->setContentsMargins(8, 8, 8, 4);
    v->addWidget(new QLabel(QString::fromUtf8("Títulos da remessa"), Corpo()));
    grdTitulos = new TDBGrid(Corpo());
    grdTitulos->setObjectName(QStringLiteral("grdTitulos"));
    grdTitulos->SetDataSource(&dsTitulos);
    v->addWidget(grdTitulos, 1);

    auto* grade = new QGridLayout;
    auto* lblAgente = new QLabel(QString::fromUtf8("Agente de Cobrança:"), Corpo());
    cboAgente = new QComboBox(Corpo());
    cboAgente->setObjectName(QStringLiteral("cboAgente"));
    cboAgente->setToolTip(
        QString::fromUtf8("Escolha a Instrucao o agente de cobrança para geração do arquivo de remessa"));
    lblAgente->setBuddy(cboAgente);
    auto* lblLote = new QLabel(QString::fromUtf8("Nº Lote"), Corpo());
    edtNumLote = new TztEdit(Corpo(), QStringLiteral("edtNumLote"));
    edtNumLote->SetEditStyle(esInteger);
    edtNumLote->SetMaxLength(9);
    edtNumLote->SetText(QStringLiteral("0000"));
    lblLote->setBuddy(edtNumLote);
    auto* lblLayout = new QLabel(QStringLiteral("Layout"), Corpo());
    cboLayout = new QComboBox(Corpo());
    cboLayout->setObjectName(QStringLiteral("cboLayout"));
    cboLayout->addItems({QStringLiteral("CNAB240"), QStringLiteral("CNAB400")});
    lblLayout->setBuddy(cboLayout);
    grade->addWidget(lblAgente, 0, 0);
    grade->addWidget(cboAgente, 1, 0);
    grade->addWidget(lblLote, 0, 1);
    grade->addWidget(edtNumLote, 1, 1);
    grade->addWidget(lblLayout, 0, 2);
    grade->addWidget(cboLayout, 1, 2);
    grade->setColumnStretch(0, 1);
    v->addLayout(grade);

    btnGerar = btnOk;
    btnGerar->SetCaption(QStringLiteral("Gerar"));
    btnGerar->SetModalResult(mrNone);
    btnFechar = btnCancela;
    btnFechar->SetCaption(QStringLiteral("Fechar"));
    btnAjuda->hide();
    setTabOrder(grdTitulos, cboAgente);
    setTabOrder(cboAgente, edtNumLote);
    setTabOrder(edtNumLote, cboLayout);
    setTabOrder(cboLayout, btnGerar);
    setTabOrder(btnGerar, btnFechar);

    FAgentes = TRemessaCobranca::AgentesDaEmpresa();
    for (const auto& a : FAgentes) cboAgente->addItem(a.Nome, a.Codigo);
    Ligar(cboAgente, &QComboBox::currentIndexChanged, this, [this](int) { AgenteMudou(); });
    Ligar(btnGerar, &QPushButton::clicked, this, [this] { btnOkClick(); });
    // Opening: the agent of the company settings, or the first of the list.
    const int padrao = Config ? Config->GetAgenteCobrancaEmissaoBoleto() : 0;
    if (cboAgente->findData(padrao) >= 0) EscolherAgente(padrao);
    else AgenteMudou();
}

int TfrmDlgGerarRemessaCobranca::AgenteEscolhido() const {
    return cboAgente->currentIndex() < 0 ? 0 : cboAgente->currentData().toInt();
}

void TfrmDlgGerarRemessaCobranca::EscolherAgente(int Codigo) {
    const int i = cboAgente->findData(Codigo);
    if (i == cboAgente->currentIndex()) AgenteMudou();
    else cboAgente->setCurrentIndex(i);
}

void TfrmDlgGerarRemessaCobranca::AgenteMudou() {
    const int i = cboAgente->currentIndex();
    if (i < 0 || i >= FAgentes.size()) return;
    edtNumLote->SetText(QStringLiteral("%1").arg(FAgentes[i].ProximoLote, 4, 10, QLatin1Char('0')));
}

void TfrmDlgGerarRemessaCobranca::AdicionarTituloRemessa(IBundle& Dados) {
    const TTituloRemessa t = TTituloRemessa::DoBundle(Dados);
    cdsTitulos.Append();
    const auto campo = [this](const char* Nome) -> TField& { return cdsTitulos.FieldByName(QLatin1String(Nome)); };
    campo("Id").SetAsInteger(t.Id);
    campo("Especie").SetAsString(t.Especie);
    campo("Documento").SetAsString(t.Documento);
    campo("Desdobramento").SetAsString(t.Desdobramento);
    campo("Vr_Nominal").SetAsCurrency(t.VrNominal);
    campo("Vr_Desconto").SetAsCurrency(t.VrDesconto);
    campo("Vr_Abatimento").SetAsCurrency(t.VrAbatimento);
    campo("Vr_Juros").SetAsCurrency(t.VrJuros);
    campo("Vr_Multa").SetAsCurrency(t.VrMulta);
    if (t.DtEmissao.Value() != 0) campo("Dt_Emissao").SetAsDateTime(t.DtEmissao);
    if (t.DtVencto.Value() != 0) campo("Dt_Vencto").SetAsDateTime(t.DtVencto);
    campo("Nosso_Numero").SetAsString(t.NossoNumero);
    campo("Cod_Cliente").SetAsInteger(t.CodCliente);
    campo("Nome_Cliente").SetAsString(t.NomeCliente.left(60));
    campo("End_Cliente").SetAsString(t.EndCliente.left(60));
    campo("Bai_Cliente").SetAsString(t.BaiCliente.left(60));
    campo("Cid_Cliente").SetAsString(t.CidCliente.left(60));
    campo("Uf_Cliente").SetAsString(t.UfCliente.left(2));
    campo("Cep_Cliente").SetAsString(t.CepCliente.left(8));
    campo("Num_Cliente").SetAsString(t.NumCliente.left(10));
    campo("Email_Cliente").SetAsString(t.EmailCliente.left(60));
    campo("Fone_Cliente").SetAsString(t.FoneCliente.left(20));
    campo("Tp_Cliente").SetAsString(t.TpCliente.left(1));
    campo("Cpf_Cnpj_Cliente").SetAsString(t.CpfCnpjCliente.left(14));
    cdsTitulos.Post();
    FTitulos << t;
}

QString TfrmDlgGerarRemessaCobranca::btnOkClick() {
    bool ok = false;
    const int lote = edtNumLote->Text().trimmed().toInt(&ok);
    if (!ok || lote < 0)
        throw uAppCore::EValidationError(QString::fromUtf8("Informe um número de lote válido."));
    const QString nome = FRemessa.Gerar(AgenteEscolhido(), lote,
                                        cboLayout->currentIndex() == 1 ? c400 : c240, FTitulos);
    if (nome.isEmpty()) return nome;  // the user kept titles already sent out of it
    const int i = cboAgente->currentIndex();
    if (i >= 0 && i < FAgentes.size()) FAgentes[i].ProximoLote = std::max(FAgentes[i].ProximoLote, lote + 1);
    AgenteMudou();
    MostrarInformacao(QStringLiteral("Arquivo de remessa gerado: %1").arg(nome));
    return nome;
}
