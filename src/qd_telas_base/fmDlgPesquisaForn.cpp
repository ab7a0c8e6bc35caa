/*
 * Builds and runs a modal search dialog over table fornecedor and hands the chosen row back as a
 * bundle. The static functions prepare the options and end in PesquisarComOpcoes, which creates
 * the dialog, merges the options into it, shows it and reads Query1 at its current row. The
 * constructor rearranges the detail area and grid set up by the base class. CampoAlterado fits the
 * search text to the chosen field, and MontarSQL turns field, text and options into columns,
 * conditions, parameters and order. The index in cboCampo ties these together, so the list and the
 * CampoPor constants must agree.
 */
#include "fmDlgPesquisaForn.h"

#include <CustomEdit.h>
#include <SysUtils.h>
#include <uCriteriaImpl.h>
#include <uVarConst.h>
#include <ztDBCtrls.h>
#include <ztDBEdits.h>

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>

#include <memory>

namespace fmDlgPesquisaForn_impl {

// Kind code and the option that lists it, in the order the restriction names them.
const TTipoCadastroPesquisa Tipos[] = {
    {"F", "ExibirFornecedores"},    {"B", "ExibirFabricantes"}, {"R", "ExibirRepresentantes"},
    {"T", "ExibirTransportadores"}, {"V", "ExibirVendedores"},
};

// The position of a column matters here: MontarSQL sorts by CPF/CNPJ as column 5, which is
// cpf_cnpj after code, company name, trade name and contact. That column falls back to acpf when
// acgc is null. linativo and acgf have no grid column but are still needed, the first for the red
// rows and the second for the result's "ie".
const char* const SelectFornecedor =
    "o.acodfornecedor, o.arazaosocial, o.afantasia, o.acontato,\r\n"
    " coalesce(nullif(o.acgc,''), o.acpf) cpf_cnpj, o.acgf, o.atipo, o.afone, o.acelular, o.linativo,\r\n"
    " case o.linativo when 'T' then 'Sim' else 'Não' end descr_inativo,\r\n"
    " case o.atipocadastro when 'F' then 'Fornecedor' when 'B' then 'Fabricante' when 'R' then 'Representante'"
    " when 'T' then 'Transportador' when 'V' then 'Vendedor' end descr_tipo_cadastro";

}  // namespace fmDlgPesquisaForn_impl

TfrmDlgPesquisaForn::TfrmDlgPesquisaForn(QWidget* Owner) : TfrmDlgPesquisaPessoa(Owner) {
    CriarComponentes();
    // Each dialog owns its configuration, so merging a caller's options into it leaves the
    // caller's object unchanged.
    Opcoes = std::make_shared<TConfiguration>();
    // With every key false, FiltrarTiposEInativos collects no kind and so restricts none: a dialog
    // given no options lists the active rows of all kinds.
    for (const char* chave : {"ExibirFornecedores", "ExibirFabricantes", "ExibirTransportadores",
                              "ExibirRepresentantes", "ExibirVendedores", "ExibirInativos"})
        Opcoes->SetBoolean(QString::fromLatin1(chave), false);
}

void TfrmDlgPesquisaForn::CriarComponentes() {
    setObjectName(QStringLiteral("frmDlgPesquisaForn"));
    SetCaption(QStringLiteral("Pesquisa Fornecedor, Fabricante, Representante..."));
    SetClientSize(591, 515);
    // Replaces the two entries of the base class. The order is a contract with the switches below:
    // 0 code, 1 name, 2 trade name, 3 CPF/CNPJ.
    cboCampo->clear();
    cboCampo->addItems({QStringLiteral("Codigo"), QStringLiteral("Nome"), QStringLiteral("Nome Fantasia"),
                        QStringLiteral("CPF/CNPJ")});

    // The base class creates edtCodigo unbound and binds edtNome to ANOME, a column this query
    // does not return, so both get their field here.
    edtCodigo->SetDataField(QStringLiteral("ACodFornecedor"));
    lblNome->setText(QStringLiteral("Raz. Social:"));
    edtNome->SetDataField(QStringLiteral("ARazaoSocial"));
    // The old form bound "Fantasia:" to the code column; it shows the trade name.
    edtNomeFantasia = NovoDetalhe("edtNomeFantasia", QStringLiteral("AFANTASIA"));
    edtContato = NovoDetalhe("edtContato", QStringLiteral("ACONTATO"));
    edtTipoCadastro = NovoDetalhe("edtTipoCadastro", QStringLiteral("DESCR_TIPO_CADASTRO"));
    dvcbTipoPessoa = new TztDbValueCombobox(AreaDetalhes(), QStringLiteral("dvcbTipoPessoa"));
    // Items and values pair up by position: an ATIPO of "F" shows as "Física" and "J" as
    // "Jurídica".
    dvcbTipoPessoa->SetItems({QStringLiteral("Física"), QStringLiteral("Jurídica")});
    dvcbTipoPessoa->SetValues({QStringLiteral("F"), QStringLiteral("J")});
    dvcbTipoPessoa->SetDataSource(&DataSource1);
    dvcbTipoPessoa->SetDataField(QStringLiteral("ATIPO"));
    dvcbTipoPessoa->SetReadOnly(true);
    dvcbTipoPessoa->setFocusPolicy(Qt::NoFocus);
    edtCPF_CNPJ = NovoDetalhe("edtCPF_CNPJ", QStringLiteral("CPF_CNPJ"));
    edtFone = NovoDetalhe("edtFone", QStringLiteral("AFONE"));
    edtCelular = NovoDetalhe("edtCelular", QStringLiteral("ACELULAR"));

    // The base class has already placed these four widgets in a layout of one label row and one
    // edit row. They are taken out first so that Colocar can give them new cells and spans.
    QGridLayout* grade = GradeDetalhes();
    for (QWidget* w : {static_cast<QWidget*>(lblCodigo), static_cast<QWidget*>(edtCodigo),
                       static_cast<QWidget*>(lblNome), static_cast<QWidget*>(edtNome)})
        grade->removeWidget(w);
    grade->setColumnStretch(1, 0);
    // Puts a label at row Linha and its control right below, both over the same columns, so blocks
    // start at rows 0, 2 and 4. For edtCodigo and edtNome it reuses the labels of the base class
    // and ignores Rotulo and NomeRotulo, which is why those calls pass them empty.
    auto Colocar = [&](QWidget* Controle, const QString& Rotulo, const char* NomeRotulo, int Linha, int Coluna,
                       int Colunas) {
        QLabel* rotulo = Controle == edtCodigo ? lblCodigo : Controle == edtNome ? lblNome : nullptr;
        if (!rotulo) {
            rotulo = new QLabel(Rotulo, AreaDetalhes());
            rotulo->setObjectName(QString::fromLatin1(NomeRotulo));
        }
        grade->addWidget(rotulo, Linha, Coluna, 1, Colunas);
        grade->addWidget(Controle, Linha + 1, Coluna, 1, Colunas);
    };
    Colocar(edtCodigo, {}, "", 0, 0, 1);
    Colocar(edtNome, {}, "", 0, 1, 2);
    Colocar(edtNomeFantasia, QStringLiteral("Fantasia:"), "lblNomeFantasia", 0, 3, 2);
    Colocar(edtContato, QStringLiteral("Contato:"), "lblContato", 2, 0, 2);
    Colocar(edtTipoCadastro, QStringLiteral("Tipo de Cadastro"), "lblTipoCadastro", 2, 2, 1);
    Colocar(dvcbTipoPessoa, QStringLiteral("Tipo de Pessoa:"), "lblTipoPessoa", 2, 3, 1);
    Colocar(edtCPF_CNPJ, QStringLiteral("CNPJ/CPF:"), "lblCPF_CNPJ", 4, 0, 2);
    Colocar(edtFone, QStringLiteral("Fone:"), "lblFone", 4, 2, 1);
    Colocar(edtCelular, QStringLiteral("Celular:"), "lblCelular", 4, 3, 1);
    // Columns 1 to 4 share the spare width equally, while column 0 keeps to its content, as the
    // code edit has a fixed width.
    for (int c = 0; c < 5; ++c) grade->setColumnStretch(c, c == 0 ? 0 : 1);

    DefinirColunas({
        {"ACODFORNECEDOR", "Cód.", 42},
        {"ARAZAOSOCIAL", "Raz. Social", 228},
        {"AFANTASIA", "Nome Fantasia", 150},
        {"ATIPO", "Tipo", 24},
        {"CPF_CNPJ", "CPF/CNPJ", 95},
        {"ACGC", "CNPJ", -1},
        {"ACONTATO", "Contato", -1},
        {"AFONE", "Fone", -1},
        {"ACELULAR", "Celular", -1},
        {"DESCR_INATIVO", "Inativo", -1},
        {"DESCR_TIPO_CADASTRO", "Tipo de Cadastro", 140},
    });
    // Has to follow DefinirColunas, since the column is looked up by field name and the result is
    // used directly as an index.
    TColumns& colunas = DBGrid1->Columns();
    colunas[colunas.IndexOf(QStringLiteral("ACGC"))].SetVisible(false);

    // Ignores the row and column passed and takes LINATIVO from the record Query1 stands on. If
    // the query has no such field, the style stays as it came.
    DBGrid1->OnGetCellStyle = [this](int, TColumn&, TCellStyle& Estilo) {
        const TField* inativo = Query1.FindField(QStringLiteral("LINATIVO"));
        if (inativo && inativo->AsBoolean()) Estilo.Foreground = Qt::red;
    };
}

void TfrmDlgPesquisaForn::CampoAlterado() {
    TfrmDlgPesquisaPessoa::CampoAlterado();
    // The general limits come first and the switch then narrows them, so nothing set for the
    // previous field lingers, such as the "%" accepted for CPF/CNPJ. Searching by name has no case
    // of its own and keeps these values.
    edtWhat->SetOptions(foAlpha | foNumeric | foChar);
    edtWhat->SetAcceptChars(QString());
    edtWhat->SetMaxLength(55);
    switch (cboCampo->currentIndex()) {
        case CampoPorCodigo:
            edtWhat->SetOptions(foNumeric);
            edtWhat->SetMaxLength(10);
            break;
        case CampoPorNomeFantasia:
            edtWhat->SetMaxLength(55);
            break;
        case CampoPorCPF_CNPJ:
            edtWhat->SetOptions(foNumeric);
            // Lets the user type the wildcard of SQL's like among the digits, as this field is
            // compared with like and not with equality.
            edtWhat->SetAcceptChars(QStringLiteral("%"));
            edtWhat->SetMaxLength(14);
            break;
        default:
            break;
    }
}

// Works in three steps: the condition from the typed text, the order from the chosen field, then
// the kind and inactive filters. An empty text adds no condition but still gets an order.
void TfrmDlgPesquisaForn::MontarSQL() {
    using namespace fmDlgPesquisaForn_impl;
    Query1.Campos = QString::fromUtf8(SelectFornecedor);
    Query1.Tabelas = QStringLiteral("fornecedor o");
    TRestricoesFactory restricoes;
    ICriteriaPtr criteria = TCriteriaFactory().NovaCriteria();
    const int campo = cboCampo->currentIndex();
    const QString texto = edtWhat->Text().trimmed();
    const auto naoImplementado = [] { return EOperacaoInvalida(QStringLiteral("Campo de Pesquisa não implementado")); };
    // The typed text goes in as a parameter; only code-made text is SQL.
    const auto Parecido = [&](const QString& Coluna, const QString& Parametro) {
        DefinirParametro(Parametro, TextoLike(texto.toUpper()));
        return restricoes.Sql(QStringLiteral("(%1 like :%2)").arg(Coluna, Parametro), {}, ftVariant);
    };
    if (!texto.isEmpty()) {
        switch (campo) {
            case CampoPorCodigo:
                // Ten digits are allowed, and 9999999999 does not fit in 32 bits, hence the 64-bit
                // conversion.
                DefinirParametro(QStringLiteral("codigo"), StrToInt64(texto));
                criteria->Add(restricoes.Sql(QStringLiteral("(o.acodfornecedor = :codigo)"), {}, ftVariant));
                break;
            case CampoPorNome:
                criteria->Add(Parecido(QStringLiteral("o.arazaosocial"), QStringLiteral("nome")));
                break;
            case CampoPorNomeFantasia:
                criteria->Add(Parecido(QStringLiteral("o.afantasia"), QStringLiteral("fantasia")));
                break;
            case CampoPorCPF_CNPJ:
                // A row may match by either column. Each side has its own parameter, so the order
                // in which the two arguments are evaluated makes no difference.
                criteria->Add(restricoes.Or(Parecido(QStringLiteral("o.acpf"), QStringLiteral("cpf")),
                                            Parecido(QStringLiteral("o.acgc"), QStringLiteral("cnpj"))));
                break;
            default:
                throw naoImplementado();
        }
    }
    // Kept apart from the switch above because that one is skipped when the text is empty. An
    // unknown field is therefore refused here even with nothing typed.
    switch (campo) {
        case CampoPorCodigo:
            OrdemAtual = QStringLiteral("o.acodfornecedor");
            break;
        case CampoPorNome:
            OrdemAtual = QStringLiteral("o.arazaosocial");
            break;
        case CampoPorNomeFantasia:
            OrdemAtual = QStringLiteral("o.afantasia");
            break;
        case CampoPorCPF_CNPJ:
            // A position in SelectFornecedor, since cpf_cnpj is computed there. Inserting a column
            // before it would change the sort.
            OrdemAtual = QStringLiteral("5");
            break;
        default:
            throw naoImplementado();
    }
    // Must come last: it clears Query1.Condicoes and writes the finished criteria there, so a
    // condition added to the query directly before this call would be lost.
    FiltrarTiposEInativos(criteria, *Opcoes, Tipos, QStringLiteral("o.atipocadastro"), QStringLiteral("ExibirInativos"));
}

// ---- Class functions ------------------------------------------------------------------------------------------

bool TfrmDlgPesquisaForn::Pesquisar(IBundlePtr& Dados) { return PesquisarComOpcoes(Dados, OpcoesPesquisaFornecedor); }

bool TfrmDlgPesquisaForn::PesquisarComOpcoes(IBundlePtr& Dados, const IConfigurationPtr& Opcoes) {
    Dados = std::make_shared<TBundle>();
    TFormPtr<TfrmDlgPesquisaForn> dialogo(TForm::Create<TfrmDlgPesquisaForn>());
    // Keys absent from Opcoes keep the constructor's false. With just ExibirFabricantes on, the
    // list holds active rows of kind "B".
    if (Opcoes) dialogo->Opcoes->Merge(*Opcoes);
    if (dialogo->ShowModal() != mrOk) return false;
    // Refers to the query inside the dialog, so the values must be copied into Dados before
    // dialogo goes out of scope and frees it.
    const TztIBQuery& q = dialogo->Query1;
    Dados->SetInteger(QStringLiteral("codigo"), q.FieldByName(QStringLiteral("ACODFORNECEDOR")).AsInteger());
    Dados->SetString(QStringLiteral("nome"), q.FieldByName(QStringLiteral("ARAZAOSOCIAL")).AsString());
    Dados->SetString(QStringLiteral("tipo"), q.FieldByName(QStringLiteral("ATIPO")).AsString());
    Dados->SetString(QStringLiteral("cpf_cnpj"), q.FieldByName(QStringLiteral("CPF_CNPJ")).AsString());
    Dados->SetString(QStringLiteral("ie"), q.FieldByName(QStringLiteral("ACGF")).AsString());
    return true;
}

// Layers the options from weakest to strongest: dialog defaults, process-wide options if asked for
// and present, then Filtro. If the process-wide options list suppliers and Filtro turns on
// ExibirFabricantes, kinds F and B appear with PartirDoPadrao, and B alone without it. Working on
// a new configuration keeps Filtro out of the shared one.
bool TfrmDlgPesquisaForn::PesquisarComFiltro(IBundlePtr& Dados, const QString& Filtro, bool PartirDoPadrao) {
    auto opcoes = std::make_shared<TConfiguration>();
    if (PartirDoPadrao && OpcoesPesquisaFornecedor) opcoes->Merge(*OpcoesPesquisaFornecedor);
    opcoes->SetParams(Filtro);
    return PesquisarComOpcoes(Dados, opcoes);
}
