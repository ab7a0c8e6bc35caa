#include "fmDlgPesquisaContasContabeis.h"

#include <CustomEdit.h>
#include <Guard.h>
#include <ztDBCtrls.h>

#include <QComboBox>
#include <QScopeGuard>

namespace fmDlgPesquisaContasContabeis_impl {

const char* const Chaves[] = {"ExibirCtasAnaliticas", "ExibirCtasSinteticas", "ExibirCtasDebito", "ExibirCtasCredito"};

IConfigurationPtr NovosFiltrosPadrao() {
    auto filtros = std::make_shared<TConfiguration>();
    for (const char* chave : Chaves) filtros->SetBoolean(QString::fromLatin1(chave), true);
    return filtros;
}

// The columns a title click may order by, as the statement names them.
QString ColunaOrdem(const QString& Campo) {
    const QString c = Campo.toLower();
    for (const char* nome : {"codigo", "nome", "desc_tipo", "desc_classificacao"})
        if (c == QLatin1String(nome)) return QStringLiteral("o.") + c;
    return QString();
}

// The roots of the subtrees offered: the top accounts without
// "CICCContaMae", else the accounts of its codes (several joined by "-"),
// each a bound parameter.
QString CondicaoRaiz(const IConfiguration& Filtros, QVariantMap& Parametros) {
    if (!Filtros.Contains(QStringLiteral("CICCContaMae"))) return QStringLiteral(" where ct.conta_mae_id is null");
    const QString raiz = Filtros.GetString(QStringLiteral("CICCContaMae"));
    if (!raiz.contains(u'-')) {
        Parametros[QStringLiteral("cicc")] = raiz;
        return QStringLiteral(" where ct.codigo_cicc = :cicc");
    }
    QStringList nomes;
    const QStringList codigos = raiz.split(u'-');
    for (int i = 0; i < codigos.size(); ++i) {
        const QString nome = QStringLiteral("cicc%1").arg(i);
        nomes << u':' + nome;
        Parametros[nome] = codigos[i];
    }
    return QStringLiteral("where ct.codigo_cicc in (%1)").arg(nomes.join(u','));
}

// The kinds offered; nothing when all four are, and a pair none of whose
// kinds is offered adds no condition.
QStringList CondicoesTipo(const IConfiguration& Filtros) {
    const auto oferece = [&Filtros](const char* Chave) {
        return Filtros.GetBooleanDef(QString::fromLatin1(Chave), true);
    };
    const bool analiticas = oferece("ExibirCtasAnaliticas"), sinteticas = oferece("ExibirCtasSinteticas");
    const bool debito = oferece("ExibirCtasDebito"), credito = oferece("ExibirCtasCredito");
    if (analiticas && sinteticas && debito && credito) return {};
    QStringList classificacoes, tipos, condicoes;
    if (analiticas) classificacoes << QStringLiteral("'A'");
    if (sinteticas) classificacoes << QStringLiteral("'S'");
    if (debito) tipos << QStringLiteral("'D'");
    if (credito) tipos << QStringLiteral("'C'");
    if (!classificacoes.isEmpty())
        condicoes << QStringLiteral("o.classificacao in (%1)").arg(classificacoes.join(u','));
    if (!tipos.isEmpty()) condicoes << QStringLiteral("o.tipo in (%1)").arg(tipos.join(u','));
    return condicoes;
}

}  // namespace fmDlgPesquisaContasContabeis_impl

TfrmDlgPesquisaContasContabeis::TfrmDlgPesquisaContasContabeis(QWidget* Owner) : TfrmDlgPesquisa(Owner) {
    FFiltros = fmDlgPesquisaContasContabeis_impl::NovosFiltrosPadrao();
    CriarComponentes();
}

void TfrmDlgPesquisaContasContabeis::CriarComponentes() {
    setObjectName(QStringLiteral("frmDlgPesquisaContasContabeis"));
    SetCaption(QStringLiteral("Pesquisar Centros de Resultados"));
    cboCampo->clear();
    cboCampo->addItems({QStringLiteral("Código"), QStringLiteral("Nome")});
    cboCampo->setCurrentIndex(CampoPorNome);
    DefinirColunas({{"CODIGO", "Código", 110},
                    {"NOME", "Nome", 250},
                    {"DESC_TIPO", "Tipo", 70},
                    {"DESC_CLASSIFICACAO", "Classificação", 90}});
    // The base reorders by rebuilding a statement from a select list this
    // dialog does not have: a title click orders this dialog's own statement.
    DBGrid1->OnTitleClick = [this](TColumn& Column) { Guard([&] { TituloClicado(Column); }); };
}

const IConfiguration& TfrmDlgPesquisaContasContabeis::FiltrosPadrao() {
    static const IConfigurationPtr padrao = fmDlgPesquisaContasContabeis_impl::NovosFiltrosPadrao();
    return *padrao;
}

void TfrmDlgPesquisaContasContabeis::CampoAlterado() {
    edtWhat->SetOptions(foAlpha | foNumeric | foChar);
    edtWhat->SetAcceptChars(QString());
    edtWhat->SetMaxLength(72);
}

QString TfrmDlgPesquisaContasContabeis::MontarTextoSQL(QVariantMap& Parametros) const {
    using namespace fmDlgPesquisaContasContabeis_impl;
    Parametros.clear();
    QStringList sql{QStringLiteral("with recursive ctas as ("),
                    QStringLiteral(" select"),
                    QStringLiteral("   ct.row_id,"),
                    QStringLiteral("   ct.codigo,"),
                    QStringLiteral("   ct.nome,"),
                    QStringLiteral("   ct.tipo,"),
                    QStringLiteral("   ct.classificacao,"),
                    QStringLiteral("   ct.invisivel"),
                    QStringLiteral(" from contas_contabeis ct")};
    sql << CondicaoRaiz(*FFiltros, Parametros);
    sql << QStringLiteral(" union all") << QStringLiteral(" select") << QStringLiteral("   ctb.row_id,")
        << QStringLiteral("   ctb.codigo,") << QStringLiteral("   ctb.nome,") << QStringLiteral("   ctb.tipo,")
        << QStringLiteral("   ctb.classificacao,") << QStringLiteral("   ctb.invisivel")
        << QStringLiteral(" from contas_contabeis ctb inner join ctas t on (ctb.conta_mae_id = t.row_id)")
        << QStringLiteral(")") << QStringLiteral("select o.*,") << QStringLiteral("case o.tipo")
        << QStringLiteral("when 'D' then 'DEBITO' ") << QStringLiteral("when 'C' then 'CREDITO' end desc_tipo,")
        << QStringLiteral("case o.classificacao") << QStringLiteral("when 'A' then 'ANALITICO' ")
        << QStringLiteral("when 'S' then 'SINTETICO' end desc_classificacao") << QStringLiteral("from ctas o");

    QStringList condicoes;
    const int campo = cboCampo->currentIndex();
    if (const QString texto = edtWhat->Text(); !texto.isEmpty()) {
        condicoes << (campo == CampoPorCodigo ? QStringLiteral("o.codigo like :texto")
                                              : QStringLiteral("o.nome like :texto"));
        Parametros[QStringLiteral("texto")] = TextoLike(texto.toUpper());
    }
    condicoes << CondicoesTipo(*FFiltros) << QStringLiteral("o.invisivel = 'F'");
    sql << QStringLiteral("where ") + condicoes.join(QStringLiteral(" and "));
    const QString ordem = !FOrdemTitulo.isEmpty()   ? FOrdemTitulo
                          : campo == CampoPorCodigo ? QStringLiteral("o.codigo")
                                                    : QStringLiteral("o.nome");
    sql << QStringLiteral("order by ") + ordem;
    return sql.join(u'\n');
}

void TfrmDlgPesquisaContasContabeis::ExecutarPesquisa() {
    FOrdemTitulo.clear();
    Abrir();
}

void TfrmDlgPesquisaContasContabeis::Abrir() {
    QVariantMap parametros;
    Query1.Close();
    Query1.SQL().SetText(MontarTextoSQL(parametros));
    for (auto it = parametros.cbegin(); it != parametros.cend(); ++it)
        Query1.ParamByName(it.key()).SetValue(it.value());
    Query1.Open();
}

void TfrmDlgPesquisaContasContabeis::TituloClicado(TColumn& Column) {
    const QString coluna = fmDlgPesquisaContasContabeis_impl::ColunaOrdem(Column.FieldName());
    if (coluna.isEmpty() || !Query1.Active() || Query1.IsEmpty()) return;
    FOrdemTitulo = FOrdemTitulo == coluna ? coluna + QStringLiteral(" desc") : coluna;
    Query1.DisableControls();
    const auto fim = qScopeGuard([this] { Query1.EnableControls(); });
    TCursorGuard ampulheta;
    Abrir();
    DBGrid1->SetSortMarker(Column, FOrdemTitulo.endsWith(QLatin1String(" desc")) ? smDown : smUp);
}

bool TfrmDlgPesquisaContasContabeis::Executar(IBundlePtr& Dados, const IConfigurationPtr& Filtros) {
    Dados = std::make_shared<TBundle>();
    TFormPtr<TfrmDlgPesquisaContasContabeis> dialogo(TForm::Create<TfrmDlgPesquisaContasContabeis>());
    if (Filtros) dialogo->Filtros().Merge(*Filtros);
    if (dialogo->ShowModal() != mrOk) return false;
    const TztIBQuery& q = dialogo->Query1;
    for (const char* campo : {"codigo", "nome", "tipo"})
        Dados->SetString(QString::fromLatin1(campo), q.FieldByName(QString::fromLatin1(campo)).AsString());
    Dados->SetString(QStringLiteral("classificacao"),
                     q.FieldByName(QStringLiteral("classificacao")).AsString().toUpper());
    return true;
}

bool TfrmDlgPesquisaContasContabeis::Pesquisar(IBundlePtr& Dados) { return Executar(Dados, nullptr); }

bool TfrmDlgPesquisaContasContabeis::PesquisarComFiltros(IBundlePtr& Dados, const QString& Filtros,
                                                         bool PartirDoPadrao) {
    auto filtros = std::make_shared<TConfiguration>();
    if (PartirDoPadrao) filtros->Merge(FiltrosPadrao());
    filtros->SetParams(Filtros);
    return Executar(Dados, filtros);
}
