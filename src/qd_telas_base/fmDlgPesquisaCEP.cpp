/*
 * Looks up a postal code by state, city and either code or street, and hands the confirmed row
 * back as a bundle of trimmed texts. The constructor builds the controls and then loads the
 * states; choosing a state reloads the cities. ValidarPesquisa refuses a search whose text, state
 * and city are all empty, and MontarSQL turns whatever was given into conditions with bound
 * values. Pesquisar runs the dialog and reads the row from Query1 while the dialog still exists.
 */
#include "fmDlgPesquisaCEP.h"

#include <CustomEdit.h>
#include <SysUtils.h>
#include <dmConsulta.h>
#include <ztButton.h>
#include <ztDBCtrls.h>
#include <ztDialogs.h>

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>

namespace fmDlgPesquisaCEP_impl {

// The city is reached through the district, as the registry's own look-up does.
const char* const Campos =
    "c.acep, iif(char_length(c.acep) = 8, substring(c.acep from 1 for 5) || '-' || substring(c.acep from 6), "
    "c.acep) cep_formatado, t.tipo, c.alogradouro, c.anumcep, b.bairro_descricao, cd.cidade_descricao, "
    "cd.cidade_cod_ibge, c.auf";
// The left joins keep a code that lacks a district, type or city in the result, with those columns
// null. The city hangs on the district, so a code without a district has no city either.
const char* const Tabelas =
    "ceps c left join bairro b on (c.bairro_id = b.bairro_id) left join tipos_lograd t on (c.tipo_id = t.id) "
    "left join cidade cd on (cd.cidade_cod_ibge = b.cidade_cod_ibge)";

}  // namespace fmDlgPesquisaCEP_impl

TfrmDlgPesquisaCEP::TfrmDlgPesquisaCEP(QWidget* Owner) : TfrmDlgPesquisa(Owner) {
    // The combo boxes must exist before CarregarEstados fills them.
    CriarComponentes();
    CarregarEstados();
}

void TfrmDlgPesquisaCEP::CriarComponentes() {
    setObjectName(QStringLiteral("frmDlgPesquisaCEP"));
    SetCaption(QStringLiteral("Pesquisa CEP"));
    SetClientSize(700, 420);
    cboCampo->clear();
    cboCampo->addItems({QStringLiteral("CEP"), QStringLiteral("Logradouro")});
    // The code shows as CEP_FORMATADO, where 01310100 reads 01310-100 and a code that is not 8
    // characters long stays as stored. ACEP and CIDADE_COD_IBGE are selected too but get no
    // column; Pesquisar reads them from the row.
    DefinirColunas({
        {"CEP_FORMATADO", "CEP", 70},
        {"TIPO", "Tipo", 60},
        {"ALOGRADOURO", "Logradouro", 170},
        {"ANUMCEP", "Complemento", 90},
        {"BAIRRO_DESCRICAO", "Bairro", 110},
        {"CIDADE_DESCRICAO", "Cidade", 120},
        {"AUF", "UF", 30},
    });
    cboCampo->setCurrentIndex(CampoPorLogradouro);

    auto* linha = new QHBoxLayout(AreaDetalhes());
    linha->setContentsMargins(0, 0, 0, 0);
    auto* lblUF = new QLabel(QStringLiteral("&UF:"), AreaDetalhes());
    lkEditUF = new QComboBox(AreaDetalhes());
    lkEditUF->setObjectName(QStringLiteral("lkEditUF"));
    lkEditUF->setMaxVisibleItems(16);
    lkEditUF->setMinimumWidth(190);
    lblUF->setBuddy(lkEditUF);
    auto* lblCidade = new QLabel(QStringLiteral("&Cidade:"), AreaDetalhes());
    dlcbCidade = new QComboBox(AreaDetalhes());
    dlcbCidade->setObjectName(QStringLiteral("dlcbCidade"));
    dlcbCidade->setMinimumWidth(240);
    lblCidade->setBuddy(dlcbCidade);
    linha->addWidget(lblUF);
    linha->addWidget(lkEditUF);
    linha->addSpacing(12);
    linha->addWidget(lblCidade);
    linha->addWidget(dlcbCidade, 1);
    Ligar(lkEditUF, &QComboBox::currentIndexChanged, this, [this](int) { lkEditUFChange(); });
    // Choosing where to look is not choosing a row: Enter searches.
    Ligar(dlcbCidade, &QComboBox::currentIndexChanged, this, [this](int) { btnPesquisar->SetDefault(true); });
}

// A state's entry shows its name and abbreviation, as in "SAO PAULO - SP", while its data holds
// just "SP", the value MontarSQL binds. The blank first entry has empty data, which adds no
// condition.
void TfrmDlgPesquisaCEP::CarregarEstados() {
    IConsultaPtr Q = ConsultaFactory->NovaConsulta();
    Q->GetSQL().SetText(QStringLiteral("select auf, anomeuf from regioes order by auf"));
    Q->Open();
    lkEditUF->addItem(QString(), QString());
    for (; !Q->Eof(); Q->Next()) {
        const QString uf = Q->FieldByName(QStringLiteral("auf")).AsString().trimmed();
        lkEditUF->addItem(Q->FieldByName(QStringLiteral("anomeuf")).AsString().trimmed() + QStringLiteral(" - ") + uf,
                          uf);
    }
    lkEditUFChange();
}

// The cities of the chosen state; none while no state is chosen.
void TfrmDlgPesquisaCEP::lkEditUFChange() {
    // Clearing and refilling would otherwise fire the city list's currentIndexChanged. The block
    // lasts to the end of the method, so the search button is made the default explicitly in the
    // last step.
    const QSignalBlocker bloqueio(dlcbCidade);
    dlcbCidade->clear();
    // The blank entry becomes the current one, so a city of the previously chosen state cannot
    // stay behind as a condition.
    dlcbCidade->addItem(QString(), QString());
    const QString uf = lkEditUF->currentData().toString();
    if (!uf.isEmpty()) {
        IConsultaPtr Q = ConsultaFactory->NovaConsulta();
        Q->GetSQL().SetText(
            QStringLiteral("select c.cidade_cod_ibge, c.cidade_descricao from cidade c inner join regioes r on "
                           "(c.uf_cod_ibge = r.acoduf) where r.auf = :auf order by "
                           "c.cidade_descricao"));
        Q->ParamByName(QStringLiteral("auf")).SetAsString(uf);
        Q->Open();
        for (; !Q->Eof(); Q->Next())
            dlcbCidade->addItem(Q->FieldByName(QStringLiteral("cidade_descricao")).AsString().trimmed(),
                                Q->FieldByName(QStringLiteral("cidade_cod_ibge")).AsString().trimmed());
    }
    btnPesquisar->SetDefault(true);
}

void TfrmDlgPesquisaCEP::FormShow() {
    // The base goes first so that the focus ends on the state list, whatever the base does with
    // it.
    TfrmDlgPesquisa::FormShow();
    lkEditUF->setFocus();
}

void TfrmDlgPesquisaCEP::ValidarPesquisa() {
    TfrmDlgPesquisa::ValidarPesquisa();
    // Any one restriction is enough: a text alone, a state alone, or a state with a city.
    if (!edtWhat->Text().trimmed().isEmpty()) return;
    if (!lkEditUF->currentData().toString().isEmpty() || !dlcbCidade->currentData().toString().isEmpty()) return;
    MostrarAviso(cboCampo->currentIndex() == CampoPorCEP ? QStringLiteral("Digite o CEP a pesquisar")
                                                         : QStringLiteral("Digite o logradouro a pesquisar"));
    // Raises EAbort, so the search ends with no message beyond the one just shown.
    Abort();
}

void TfrmDlgPesquisaCEP::CampoAlterado() {
    TfrmDlgPesquisa::CampoAlterado();
    if (cboCampo->currentIndex() == CampoPorCEP) {
        // The code is typed without its hyphen, up to 8 characters. "%" is let in beside the
        // digits so that a wildcard such as "013%" can be entered.
        edtWhat->SetOptions(foNumeric);
        edtWhat->SetAcceptChars(QStringLiteral("%"));
        edtWhat->SetMaxLength(8);
    } else {
        edtWhat->SetOptions(foAlpha | foNumeric | foChar);
        // Takes back the "%" exception made for the code field.
        edtWhat->SetAcceptChars(QString());
        edtWhat->SetMaxLength(50);
    }
}

void TfrmDlgPesquisaCEP::MontarSQL() {
    using namespace fmDlgPesquisaCEP_impl;
    Query1.Campos = QString::fromLatin1(Campos);
    Query1.Tabelas = QString::fromLatin1(Tabelas);
    // Without this, the conditions of the previous search would add to the new ones.
    Query1.Condicoes.Clear();
    const QString uf = lkEditUF->currentData().toString();
    if (!uf.isEmpty()) {
        DefinirParametro(QStringLiteral("uf"), uf);
        Query1.Condicoes.Add(QStringLiteral("c.auf = :uf"));
    }
    const QString cidade = dlcbCidade->currentData().toString();
    if (!cidade.isEmpty()) {
        DefinirParametro(QStringLiteral("cidade"), cidade);
        // A code with no city has a null here, so choosing a city leaves it out in spite of the
        // left joins.
        Query1.Condicoes.Add(QStringLiteral("cd.cidade_cod_ibge = :cidade"));
    }
    const QString texto = edtWhat->Text().trimmed().toUpper();
    // "starting with" keeps the column's index in use; a wildcard needs like.
    const auto restringir = [&](const QString& Coluna, const QString& Parametro) {
        // With no text the search rests on the state and city conditions alone.
        if (texto.isEmpty()) return;
        DefinirParametro(Parametro, texto);
        // For the code field, "013" gives "c.acep starting with :cep", while "%100" gives "c.acep
        // like :cep". No "%" is appended to the text, so a like pattern is used just as typed.
        Query1.Condicoes.Add(Coluna + (texto.contains(u'%') ? QStringLiteral(" like :") : QStringLiteral(" starting with :")) +
                             Parametro);
    };
    switch (cboCampo->currentIndex()) {
        case CampoPorCEP:
            restringir(QStringLiteral("c.acep"), QStringLiteral("cep"));
            OrdemAtual = QStringLiteral("c.acep");
            break;
        case CampoPorLogradouro:
            restringir(QStringLiteral("c.alogradouro"), QStringLiteral("logradouro"));
            // Streets that share a name are listed by code.
            OrdemAtual = QStringLiteral("c.alogradouro, c.acep");
            break;
        // Reached when no field is selected, or when an entry is added to the list without a case
        // here.
        default:
            throw EOperacaoInvalida(QStringLiteral("Campo de Pesquisa não implementado"));
    }
}

bool TfrmDlgPesquisaCEP::Pesquisar(IBundlePtr& Dados) {
    // Assigned before the dialog runs, so a cancelled search leaves the caller an empty bundle and
    // not its earlier contents.
    Dados = std::make_shared<TBundle>();
    TFormPtr<TfrmDlgPesquisaCEP> dialogo(TForm::Create<TfrmDlgPesquisaCEP>());
    if (dialogo->ShowModal() != mrOk) return false;
    // A reference into the dialog's own query: the row has to be read before dialogo goes out of
    // scope.
    const TztIBQuery& q = dialogo->Query1;
    const auto texto = [&q](const char* Campo) {
        return q.FieldByName(QString::fromLatin1(Campo)).AsString().trimmed();
    };
    const QString tipo = texto("TIPO");
    // The stored code, not the hyphenated one the grid shows.
    Dados->SetString(QStringLiteral("cep"), texto("ACEP"));
    // "RUA" and "AUGUSTA" give "RUA AUGUSTA"; without a type the street stands alone, with no
    // leading blank.
    Dados->SetString(QStringLiteral("endereco"), (tipo.isEmpty() ? QString() : tipo + u' ') + texto("ALOGRADOURO"));
    Dados->SetString(QStringLiteral("complemento"), texto("ANUMCEP"));
    Dados->SetString(QStringLiteral("nome_bairro"), texto("BAIRRO_DESCRICAO"));
    Dados->SetString(QStringLiteral("nome_cidade"), texto("CIDADE_DESCRICAO"));
    Dados->SetString(QStringLiteral("cod_ibge"), texto("CIDADE_COD_IBGE"));
    Dados->SetString(QStringLiteral("uf"), texto("AUF"));
    return true;
}
