#include "fmDlgPesquisaCredito.h"

#include <CustomEdit.h>
#include <Forms.h>
#include <dmEmpresas.h>
#include <uPesquisaCredito.h>
#include <ztDBCtrls.h>
#include <ztDBEdits.h>

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>

TfrmDlgPesquisaCredito::TfrmDlgPesquisaCredito(QWidget* Owner) : TfrmDlgPesquisa(Owner) {
    setObjectName(QStringLiteral("frmDlgPesquisaCredito"));
    SetCaption(QStringLiteral("Pesquisa de Créditos"));
    SetClientSize(1000, 560);
    cboCampo->clear();
    cboCampo->addItems(uPesquisaCredito::NomesCampos());
    DefinirColunas({{"NUM_CREDITO", "Núm. Crédito", 90},
                    {"VALOR", "Valor", 90},
                    {"DH_LANC", "Data/Hora Lanc. Crédito", 140},
                    {"ACODCLIENTE", "Cód. Cliente", 80},
                    {"CPF_CNPJ", "CPF/CNPJ Cliente", 120},
                    {"ANOME", "Nome Cliente", 240},
                    {"NUM_DEV", "Núm. Devolução", 100},
                    {"DH_DEV", "Data/Hora Devolução", 140},
                    {"NUM_DOC_NFE", "Número NF-e", 90},
                    {"CHAVE_ACESSO_NFE", "Chave de Acesso NF-e", 320},
                    {"DH_NFE", "Data/Hora NF-e", 140}});

    auto* grade = new QGridLayout(AreaDetalhes());
    grade->setContentsMargins(0, 0, 0, 0);
    int n = 0;
    const auto caixa = [this, grade, &n](const char* Nome, const char* Rotulo, const char* Campo, int Largura) {
        auto* e = new TDBEdit(AreaDetalhes(), QLatin1String(Nome));
        e->SetDataSource(&DataSource1);
        e->SetDataField(QLatin1String(Campo));
        e->SetReadOnly(true);
        e->setFocusPolicy(Qt::NoFocus);
        e->setMinimumWidth(Largura);
        auto* l = new QLabel(QString::fromUtf8(Rotulo), AreaDetalhes());
        l->setBuddy(e);
        grade->addWidget(l, n / 3, (n % 3) * 2);
        grade->addWidget(e, n / 3, (n % 3) * 2 + 1);
        ++n;
    };
    caixa("edtNumCredito", "Núm. Crédito:", "NUM_CREDITO", 90);
    caixa("edtValor", "Valor:", "VALOR", 90);
    caixa("edtDhLanc", "Data/Hora:", "DH_LANC", 140);
    caixa("edtCodCliente", "Cód. Cliente:", "ACODCLIENTE", 80);
    caixa("edtCpfCnpj", "CPF/CNPJ:", "CPF_CNPJ", 120);
    caixa("edtNomeCliente", "Nome:", "ANOME", 240);
    caixa("edtNumDevolucao", "Núm. Devolução:", "NUM_DEV", 90);
    caixa("edtDhDevolucao", "Data/Hora Devolução:", "DH_DEV", 140);
    caixa("edtNumNFe", "Número NF-e:", "NUM_DOC_NFE", 90);
    caixa("edtChaveNFe", "Chave de Acesso:", "CHAVE_ACESSO_NFE", 320);
    caixa("edtDhNFe", "Data/Hora NF-e:", "DH_NFE", 140);
    grade->setColumnStretch(5, 1);
}

void TfrmDlgPesquisaCredito::CampoAlterado() {
    using namespace uPesquisaCredito;
    // Back to general text first, so nothing of the previous field's rules stays.
    edtWhat->SetEditStyle(esGeneral);
    edtWhat->SetOptions(foAlpha | foNumeric | foChar);
    edtWhat->SetAcceptChars(QString());
    edtWhat->SetMaxLength(100);
    const int campo = cboCampo->currentIndex();
    if (campo != NomeCliente) edtWhat->SetText(QString());
    switch (campo) {
        case CodigoCliente:
        case NumeroDevolucao:
        case NumeroPedido:
            edtWhat->SetOptions(foNumeric);
            edtWhat->SetMaxLength(campo == CodigoCliente ? 6 : campo == NumeroDevolucao ? 9 : 11);
            break;
        case CpfCnpj:
            edtWhat->SetOptions(foNumeric);
            edtWhat->SetMaxLength(14);
            break;
        case NomeCliente: edtWhat->SetMaxLength(55); break;
        case DataLancamento:
            edtWhat->SetOptions(foNumeric);
            edtWhat->SetAcceptChars(QStringLiteral("/"));
            edtWhat->SetMaxLength(10);
            break;
        case ChaveAcesso: edtWhat->SetMaxLength(44); break;
        default: break;
    }
}

void TfrmDlgPesquisaCredito::MontarSQL() {
    const uPesquisaCredito::TConsulta c =
        uPesquisaCredito::Montar(cboCampo->currentIndex(), edtWhat->Text(), CodigoEmpresaAtual());
    Query1.Campos = QStringLiteral("/* TfrmDlgPesquisaCredito */ ") + c.Campos;
    Query1.Tabelas = c.Tabelas;
    Query1.Condicoes.Clear();
    for (const QString& condicao : c.Condicoes) Query1.Condicoes.Add(condicao);
    for (auto it = c.Parametros.cbegin(); it != c.Parametros.cend(); ++it) DefinirParametro(it.key(), it.value());
    OrdemAtual = c.Ordem;
}

void TfrmDlgPesquisaCredito::AposPesquisar() {
    TfrmDlgPesquisa::AposPesquisar();
    if (!Query1.Active()) return;
    const struct {
        const char* Campo;
        const char* Formato;
    } formatos[] = {{"NUM_CREDITO", "000000000"},         {"VALOR", "###,###,##0.00"},
                    {"DH_LANC", "dd/mm/yyyy hh:nn:ss"},   {"DH_NFE", "dd/mm/yyyy hh:nn:ss"},
                    {"DH_DEV", "dd/mm/yyyy hh:nn:ss"},    {"DH_PED", "dd/mm/yyyy hh:nn:ss"},
                    {"NUM_DEV", "000000000"},             {"NUM_PED", "00000000000"},
                    {"ACODCLIENTE", "000000"}};
    for (const auto& f : formatos)
        if (TField* campo = Query1.FindField(QLatin1String(f.Campo))) campo->SetDisplayFormat(QLatin1String(f.Formato));
}

bool TfrmDlgPesquisaCredito::Pesquisar(IBundlePtr& Dados) {
    Dados = std::make_shared<TBundle>();
    TFormPtr<TfrmDlgPesquisaCredito> d(TForm::Create<TfrmDlgPesquisaCredito>());
    if (d->ShowModal() != mrOk) return false;
    Dados->SetString(QStringLiteral("num_credito"), d->Query1.FieldByName(QStringLiteral("num_credito")).AsString());
    return true;
}
