#include "fmDlgPesquisaCidades.h"

#include "uPesquisasCadastros.h"

#include <CustomEdit.h>
#include <SysUtils.h>
#include <ztDBCtrls.h>

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>

namespace fmDlgPesquisaCidades_impl {

// Digits only for codes; Mais adds characters to them.
void SomenteDigitos(TztEdit& Edit, int Tamanho, const QString& Mais = QString()) {
    Edit.SetOptions(foNumeric);
    Edit.SetAcceptChars(Mais);
    Edit.SetMaxLength(Tamanho);
}

void QualquerTexto(TztEdit& Edit) {
    Edit.SetOptions(foAlpha | foNumeric | foChar);
    Edit.SetAcceptChars(QString());
    Edit.SetMaxLength(72);
}

}  // namespace fmDlgPesquisaCidades_impl

TfrmDlgPesquisaCidades::TfrmDlgPesquisaCidades(QWidget* Owner) : TfrmDlgPesquisaCodDesc(Owner) {
    setObjectName(QStringLiteral("frmDlgPesquisaCidades"));
    SetCaption(QString::fromUtf8("Pesquisa de Municípios"));
    cboCampo->addItem(QString::fromUtf8("Código IBGE"));
    DefinirColunas({
        {"ID", "Código", 60},
        {"CIDADE_DESCRICAO", "Descrição", 260},
        {"CIDADE_COD_IBGE", "Cod. Cidade", 80},
        {"ANOMEUF", "UF", 140},
    });
}

// A like binds its pattern at the width of the column it is compared with:
// the columns are widened, so a text as long as the column plus its "%" fits.
void TfrmDlgPesquisaCidades::MontarSQL() {
    using namespace fmDlgPesquisaCidades_impl;
    Query1.Condicoes.Clear();
    Query1.Campos = QStringLiteral("o.id, o.cidade_cod_ibge, o.cidade_descricao, r.anomeuf");
    Query1.Tabelas = QStringLiteral("cidade o left join regioes r on (o.uf_cod_ibge = r.acoduf)");
    const QString texto = edtWhat->Text().trimmed();
    const int campo = cboCampo->currentIndex();
    switch (campo) {
        case CampoPorCodigo:
            OrdemAtual = QStringLiteral("o.id");
            break;
        case CampoPorDescricao:
            OrdemAtual = QStringLiteral("o.cidade_descricao");
            break;
        case CampoPorCodigoIBGE:
            OrdemAtual = QStringLiteral("o.cidade_cod_ibge");
            break;
        default:
            throw EOperacaoInvalida(QStringLiteral("Campo de Pesquisa não implementado"));
    }
    if (texto.isEmpty()) return;
    if (campo == CampoPorCodigo) {
        DefinirParametro(QStringLiteral("id"), StrToInt(texto));
        Query1.Condicoes.Add(QStringLiteral("o.id = :id"));
    } else if (campo == CampoPorDescricao) {
        DefinirParametro(QStringLiteral("descricao"), TextoLike(AnsiUpperCase(texto)));
        Query1.Condicoes.Add(QStringLiteral("cast(o.cidade_descricao as varchar(100)) like :descricao"));
    } else {
        DefinirParametro(QStringLiteral("ibge"), TextoLike(AnsiUpperCase(texto)));
        Query1.Condicoes.Add(QStringLiteral("cast(o.cidade_cod_ibge as varchar(20)) like :ibge"));
    }
}

void TfrmDlgPesquisaCidades::CampoAlterado() {
    using namespace fmDlgPesquisaCidades_impl;
    switch (cboCampo->currentIndex()) {
        case CampoPorCodigo:
            SomenteDigitos(*edtWhat, 10);
            break;
        case CampoPorCodigoIBGE:
            SomenteDigitos(*edtWhat, 8, QStringLiteral("%"));
            break;
        default:
            QualquerTexto(*edtWhat);
    }
}

bool TfrmDlgPesquisaCidades::Pesquisar(IBundlePtr& Dados) {
    return ExecutarPesquisaCodDesc<TfrmDlgPesquisaCidades>(Dados, [](TfrmDlgPesquisaCidades& Dialogo, IBundle& D) {
        const TztIBQuery& q = Dialogo.Query1;
        D.SetInteger(QStringLiteral("codigo"), q.FieldByName(QStringLiteral("ID")).AsInteger());
        D.SetString(QStringLiteral("nome"), q.FieldByName(QStringLiteral("CIDADE_DESCRICAO")).AsString().trimmed());
        D.SetString(QStringLiteral("cod_ibge"), q.FieldByName(QStringLiteral("CIDADE_COD_IBGE")).AsString().trimmed());
    });
}

TfrmDlgPesquisaBairro::TfrmDlgPesquisaBairro(QWidget* Owner) : TfrmDlgPesquisa(Owner) {
    setObjectName(QStringLiteral("frmDlgPesquisaBairro"));
    SetCaption(QStringLiteral("Pesquisa Bairros"));
    cboCampo->clear();
    cboCampo->addItems({QString::fromUtf8("Código"), QString::fromUtf8("Descrição"), QStringLiteral("Codigo IBGE"),
                        QStringLiteral("Bairro & Cidade")});
    DefinirColunas({
        {"BAIRRO_ID", "Código", 60},
        {"BAIRRO_DESCRICAO", "Descrição", 220},
        {"ANOMEUF", "UF", 120},
        {"CIDADE_COD_IBGE", "Cód. IBGE", 80},
        {"CIDADE_DESCRICAO", "Município", 180},
    });
    auto* linha = new QHBoxLayout(AreaDetalhes());
    linha->setContentsMargins(0, 0, 0, 0);
    lblCidade = new QLabel(QStringLiteral("&Informe a Cidade:"), AreaDetalhes());
    edtCidade = new TztEdit(AreaDetalhes());
    edtCidade->setObjectName(QStringLiteral("edtCidade"));
    edtCidade->SetMaxLength(72);
    lblCidade->setBuddy(edtCidade);
    linha->addWidget(lblCidade);
    linha->addWidget(edtCidade, 1);
    Ligar(edtCidade, &QLineEdit::textEdited, this,
          [this](const QString& Texto) { edtCidade->SetText(AnsiUpperCase(Texto)); });
}

void TfrmDlgPesquisaBairro::FormCreate() {
    TfrmDlgPesquisa::FormCreate();
    cboCampo->setCurrentIndex(CampoPorDescricao);
    CampoAlterado();
}

void TfrmDlgPesquisaBairro::MontarSQL() {
    using namespace fmDlgPesquisaCidades_impl;
    Query1.Campos = QStringLiteral("o.bairro_id, o.bairro_descricao, o.cidade_cod_ibge, c.cidade_descricao, r.anomeuf");
    Query1.Tabelas = QStringLiteral(
        "bairro o left join cidade c on (o.cidade_cod_ibge = c.cidade_cod_ibge) left join regioes r on "
        "(c.uf_cod_ibge = r.acoduf)");
    Query1.Condicoes.Clear();
    const QString texto = edtWhat->Text().trimmed();
    const int campo = cboCampo->currentIndex();
    switch (campo) {
        case CampoPorCodigo:
            OrdemAtual = QStringLiteral("o.bairro_id");
            break;
        case CampoPorDescricao:
        case CampoPorBairroCidade:
            OrdemAtual = QStringLiteral("o.bairro_descricao");
            break;
        case CampoPorCodigoIBGE:
            OrdemAtual = QStringLiteral("c.cidade_cod_ibge");
            break;
        default:
            throw EOperacaoInvalida(QStringLiteral("Campo de Pesquisa não implementado"));
    }
    // An empty district text adds no condition, the city's included.
    if (texto.isEmpty()) return;
    if (campo == CampoPorCodigo) {
        DefinirParametro(QStringLiteral("id"), StrToInt(texto));
        Query1.Condicoes.Add(QStringLiteral("o.bairro_id = :id"));
        return;
    }
    if (campo == CampoPorCodigoIBGE) {
        DefinirParametro(QStringLiteral("ibge"), TextoLike(texto));
        Query1.Condicoes.Add(QStringLiteral("cast(c.cidade_cod_ibge as varchar(20)) like :ibge"));
        return;
    }
    DefinirParametro(QStringLiteral("bairro"), TextoLike(AnsiUpperCase(texto)));
    Query1.Condicoes.Add(QStringLiteral("cast(o.bairro_descricao as varchar(100)) like :bairro"));
    const QString cidade = edtCidade->Text().trimmed();
    if (campo == CampoPorBairroCidade && !cidade.isEmpty()) {
        DefinirParametro(QStringLiteral("cidade"), TextoLike(AnsiUpperCase(cidade)));
        Query1.Condicoes.Add(QStringLiteral("cast(c.cidade_descricao as varchar(100)) like :cidade"));
    }
}

void TfrmDlgPesquisaBairro::CampoAlterado() {
    using namespace fmDlgPesquisaCidades_impl;
    const int campo = cboCampo->currentIndex();
    const bool porCidade = campo == CampoPorBairroCidade;
    lblCidade->setVisible(porCidade);
    edtCidade->setVisible(porCidade);
    if (campo == CampoPorCodigo)
        SomenteDigitos(*edtWhat, 10);
    else if (campo == CampoPorCodigoIBGE)
        SomenteDigitos(*edtWhat, 8);
    else
        QualquerTexto(*edtWhat);
}

bool TfrmDlgPesquisaBairro::Pesquisar(IBundlePtr& Dados) {
    return ExecutarPesquisaCodDesc<TfrmDlgPesquisaBairro>(Dados, [](TfrmDlgPesquisaBairro& Dialogo, IBundle& D) {
        const TztIBQuery& q = Dialogo.Query1;
        const QString nome = q.FieldByName(QStringLiteral("BAIRRO_DESCRICAO")).AsString().trimmed();
        D.SetInteger(QStringLiteral("codigo"), q.FieldByName(QStringLiteral("BAIRRO_ID")).AsInteger());
        D.SetString(QStringLiteral("nome"), nome);
        D.SetString(QStringLiteral("descricao"), nome);
    });
}
