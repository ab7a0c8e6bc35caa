/*
 * Runs a modal search over the sellers and brokers of the current company and returns the chosen
 * row as a bundle or as a code and name. Both public functions go through Executar, which sets
 * Tipos, shows the dialog and, on OK, passes its query to a reader function. Tipos is read by
 * MontarSQL, so it has to be set before the dialog is shown. Code, name and nickname are handled
 * by the base class, and the broker code is added here.
 */
#include "fmDlgPesquisaVendedor.h"

#include <CustomEdit.h>
#include <SysUtils.h>
#include <dmEmpresas.h>
#include <ztDBCtrls.h>
#include <ztDBEdits.h>

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>

TfrmDlgPesquisaVendedor::TfrmDlgPesquisaVendedor(QWidget* Owner) : TfrmDlgPesquisaPessoa(Owner) { CriarComponentes(); }

void TfrmDlgPesquisaVendedor::CriarComponentes() {
    setObjectName(QStringLiteral("frmDlgPesquisaVendedor"));
    SetCaption(QStringLiteral("Pesquisa Vendedor/Corretor"));
    cboCampo->clear();
    // The order must match the indexes used by the base class and by CampoPorApelido (2) and
    // CampoPorCorretor (3).
    cboCampo->addItems(
        {QStringLiteral("Codigo"), QStringLiteral("Nome"), QStringLiteral("Apelido"), QStringLiteral("Corretor")});
    cboCampo->setCurrentIndex(CampoPorNome);
    edtCodigo->SetDataField(QStringLiteral("ACODVENDEDOR"));
    edtNome->SetDataField(QStringLiteral("ANOME"));
    edtApelido = NovoDetalhe("edtApelido", QStringLiteral("AAPELIDO"));
    edtCodCorretor = NovoDetalhe("edtCodCorretor", QStringLiteral("ACODCORRETOR"));
    edtCodCorretor->setFixedWidth(70);
    QGridLayout* grade = GradeDetalhes();
    auto* lblApelido = new QLabel(QStringLiteral("Apelido:"), AreaDetalhes());
    lblApelido->setObjectName(QStringLiteral("lblApelido"));
    auto* lblCodCorretor = new QLabel(QStringLiteral("Cód Corretor:"), AreaDetalhes());
    lblCodCorretor->setObjectName(QStringLiteral("lblCodCorretor"));
    // Rows 2 and 3 continue below the code and name that the base class placed in rows 0 and 1.
    grade->addWidget(lblCodCorretor, 2, 0);
    grade->addWidget(lblApelido, 2, 1);
    grade->addWidget(edtCodCorretor, 3, 0);
    grade->addWidget(edtApelido, 3, 1);
    DefinirColunas({
        {"ACODVENDEDOR", "Cód.", 60},
        {"ANOME", "Nome", 240},
        {"AAPELIDO", "Apelido", 130},
        {"ACODCORRETOR", "Cod. Corretor", 90},
    });
}

void TfrmDlgPesquisaVendedor::CampoAlterado() {
    TfrmDlgPesquisaPessoa::CampoAlterado();
    // Gives digits to the code field and up to 45 characters to the others; the switch then
    // corrects the two fields this does not fit. The broker code needs its own numeric options, as
    // LimitarTexto treats it like a name.
    LimitarTexto(45);
    switch (cboCampo->currentIndex()) {
        case CampoPorApelido:
            edtWhat->SetMaxLength(30);
            break;
        case CampoPorCorretor:
            edtWhat->SetOptions(foNumeric);
            edtWhat->SetMaxLength(10);
            break;
        default:
            break;
    }
}

void TfrmDlgPesquisaVendedor::MontarSQL() {
    Query1.Campos = QStringLiteral("o.acodvendedor, o.anome, o.aapelido, o.acodcorretor");
    Query1.Tabelas = QStringLiteral("vendedores o");
    // The conditions are added one by one below, so those of the previous search are removed
    // first.
    Query1.Condicoes.Clear();
    // Kept from the registry's rule: a seller of another company is never offered.
    DefinirParametro(QStringLiteral("empresa"), CodigoEmpresaAtual());
    Query1.Condicoes.Add(QStringLiteral("o.acodempresa = :empresa"));
    // Examples: 1 gives active sellers, 6 gives brokers including inactive ones, and 4 gives both
    // kinds including inactive ones. 7 adds neither a kind nor an activity condition.
    if (Tipos != fvTodos) {
        if (Tipos & fvVendedores)
            Query1.Condicoes.Add(QStringLiteral("o.atipo_vendedor = 'V'"));
        else if (Tipos & fvCorretores)
            Query1.Condicoes.Add(QStringLiteral("o.atipo_vendedor = 'C'"));
    }
    if (!(Tipos & fvInativos)) Query1.Condicoes.Add(QStringLiteral("o.inativo = 'F'"));
    // Has already set condition and order when it returns true. It returns false for the broker
    // field, handled below, and for an unknown index, which is refused.
    if (RestringirPorCodigoNomeApelido(QStringLiteral("o.acodvendedor"))) return;
    if (cboCampo->currentIndex() != CampoPorCorretor)
        throw EOperacaoInvalida(QStringLiteral("Campo de Pesquisa não implementado"));
    RestringirSeDigitado(QStringLiteral("corretor"), [](const QString& Texto) { return QVariant(StrToInt64(Texto)); },
                         QStringLiteral("o.acodcorretor = :corretor"));
    OrdemAtual = QStringLiteral("o.acodcorretor");
}

// Ler is called only on OK and while the dialog still exists. It must copy what it needs, since
// the query is freed with the dialog on return.
bool TfrmDlgPesquisaVendedor::Executar(int Tipos, const std::function<void(const TztIBQuery&)>& Ler) {
    TFormPtr<TfrmDlgPesquisaVendedor> dialogo(TForm::Create<TfrmDlgPesquisaVendedor>());
    dialogo->Tipos = Tipos;
    if (dialogo->ShowModal() != mrOk) return false;
    Ler(dialogo->Query1);
    return true;
}

bool TfrmDlgPesquisaVendedor::Pesquisar(IBundlePtr& Dados, int Tipos) {
    Dados = std::make_shared<TBundle>();
    // Shares the bundle just created, so what the reader writes is seen through Dados.
    IBundlePtr resultado = Dados;
    return Executar(Tipos, [&resultado](const TztIBQuery& q) {
        resultado->SetInteger(QStringLiteral("codigo"), q.FieldByName(QStringLiteral("ACODVENDEDOR")).AsInteger());
        // Stored as a variant so that a Null broker stays Null; AsInteger would turn it into a
        // plain number.
        resultado->SetVariant(QStringLiteral("codigo_corretor"), q.FieldByName(QStringLiteral("ACODCORRETOR")).Value());
        resultado->SetString(QStringLiteral("nome"), q.FieldByName(QStringLiteral("ANOME")).AsString());
    });
}

bool TfrmDlgPesquisaVendedor::PesquisarCodigoNome(int& Codigo, QString& Nome, int Tipos) {
    // Cleared before the dialog opens, so a cancelled search does not leave the caller's earlier
    // values in place.
    Codigo = 0;
    Nome.clear();
    return Executar(Tipos, [&](const TztIBQuery& q) {
        Codigo = q.FieldByName(QStringLiteral("ACODVENDEDOR")).AsInteger();
        Nome = q.FieldByName(QStringLiteral("ANOME")).AsString();
    });
}
