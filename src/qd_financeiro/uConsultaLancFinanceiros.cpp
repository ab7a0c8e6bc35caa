#include "uConsultaLancFinanceiros.h"

#include <DateUtils.h>
#include <SysUtils.h>
#include <ztIBQuery.h>

namespace uConsultaLancFinanceiros_impl {

const char* const ColunasTexto[] = {"cct.row_id", "ccd.codigo", "ccc.codigo", "ccl.valor", "cct.descricao"};
const char* const Operadores[] = {"=", ">", "<", ">=", "<=", "<>"};

// A typed amount as the screens show it ("1.234,50") or plainly ("1234.5");
// anything else is no amount.
bool LerValor(const QString& Texto, Currency& Valor) {
    QString t = Texto.trimmed();
    if (t.contains(u',')) t = t.remove(u'.').replace(u',', u'.');
    bool ok = false;
    const double v = t.toDouble(&ok);
    if (ok) Valor = Currency(v);
    return ok;
}

}  // namespace uConsultaLancFinanceiros_impl

using namespace uConsultaLancFinanceiros_impl;

const char* const TConsultaLancFinanceiros::Campos =
    "cct.row_id Codigo, ccd.codigo ContaOrigem, ccd.nome NomeOrigem, ccc.codigo ContaDestino, ccc.nome NomeDestino, "
    "ccl.valor, cct.dt_ocorrencia, cct.descricao observacao, cct.nota_id, cct.pedido_id, cct.dt_transacao";
const char* const TConsultaLancFinanceiros::Tabelas =
    "contas_contabeis_trans cct inner join contas_contabeis_lanc ccl on (cct.row_id = ccl.transacao_id) "
    "left join contas_contabeis ccc on (ccl.conta_cred_id = ccc.row_id) "
    "left join contas_contabeis ccd on (ccl.conta_deb_id = ccd.row_id)";
const char* const TConsultaLancFinanceiros::CamposContagem = "count(*) as qtd";
// The entries of one transaction stay together, in the order they were written.
const char* const TConsultaLancFinanceiros::Ordem = "cct.row_id, ccl.row_id";

TConsultaLancFinanceiros::TConsultaLancFinanceiros(int Empresa) : FEmpresa(Empresa) { Limpar(); }

void TConsultaLancFinanceiros::Limpar() {
    FCondicoes = {};
    FParametros = 0;
    FCondicoes.Condicao(QStringLiteral("cct.row_id is null"));
}

bool TConsultaLancFinanceiros::FaltaTexto(int Campo, const QString& Texto) {
    return Campo == clfCodigo && Texto.trimmed().isEmpty();
}

void TConsultaLancFinanceiros::PesquisaSimples(int Campo, const QString& Texto, bool Semelhantes,
                                               bool DentroDoResultado) {
    if (!DentroDoResultado) {
        FCondicoes = {};
        FParametros = 0;
    }
    this->Texto(Campo, Texto, Semelhantes);
}

void TConsultaLancFinanceiros::PesquisaAvancada(const TFiltroAvancadoLancFinanceiros& F) {
    FCondicoes = {};
    FParametros = 0;
    if (!F.Texto.trimmed().isEmpty()) Texto(F.Campo, F.Texto, true);
    if (F.ContaOrigem) Semelhante(QStringLiteral("ccd.codigo"), F.CodContaOrigem);
    if (F.ContaDestino) Semelhante(QStringLiteral("ccc.codigo"), F.CodContaDestino);
    if (F.Observacao) Semelhante(QStringLiteral("cct.descricao"), F.TextoObservacao);
    const std::pair<const TFiltroDataLancFinanceiros*, const char*> datas[] = {{&F.Ocorrencia, "cct.dt_ocorrencia"},
                                                                               {&F.Transacao, "cct.dt_transacao"}};
    for (const auto& [d, coluna] : datas) {
        if (!d->Ativo) continue;
        // "Entre" takes whole days; another operator compares with the start as typed.
        if (d->Operador == olfEntre)
            Comparar(QLatin1String(coluna), olfEntre, QVariant::fromValue(DateOf(d->Inicio)),
                     QVariant::fromValue(EndOfTheDay(d->Fim)));
        else
            Comparar(QLatin1String(coluna), d->Operador, QVariant::fromValue(d->Inicio), QVariant());
    }
    if (F.Valor)
        Comparar(QStringLiteral("ccl.valor"), F.OperadorValor, QVariant::fromValue(F.ValorInicial),
                 QVariant::fromValue(F.ValorFinal));
}

void TConsultaLancFinanceiros::Texto(int Campo, const QString& Texto, bool Semelhantes) {
    const QString t = Texto.trimmed().toUpper();
    const QString coluna = QLatin1String(ColunasTexto[qBound(0, Campo, 4)]);
    if (Campo == clfCodigo || Campo == clfValor) {
        // A code or an amount that does not read as one finds nothing rather
        // than reaching the database as text it would refuse.
        bool ok = false;
        QVariant valor;
        if (Campo == clfCodigo) {
            const qint64 n = t.toLongLong(&ok);
            valor = n;
        } else {
            Currency c;
            ok = LerValor(t, c);
            valor = QVariant::fromValue(c);
        }
        if (ok)
            Igual(coluna, valor);
        else
            FCondicoes.Condicao(QStringLiteral("1 = 0"));
        return;
    }
    if (Semelhantes)
        Semelhante(coluna, t);
    else
        Igual(coluna, t);
}

void TConsultaLancFinanceiros::Comparar(const QString& Coluna, int Operador, const QVariant& Inicio,
                                        const QVariant& Fim) {
    if (Operador == olfEntre) {
        const QString de = NovoParametro(Inicio);
        FCondicoes.Condicao(Coluna + QStringLiteral(" between :") + de + QStringLiteral(" and :") + NovoParametro(Fim));
        return;
    }
    FCondicoes.Condicao(Coluna + u' ' + QLatin1String(Operadores[qBound(0, Operador, 5)]) + QStringLiteral(" :") +
                        NovoParametro(Inicio));
}

void TConsultaLancFinanceiros::Semelhante(const QString& Coluna, const QString& Texto) {
    QString t = Texto.trimmed().toUpper();
    if (!t.contains(u'%')) t += u'%';
    FCondicoes.Condicao(Coluna + QStringLiteral(" like :") + NovoParametro(t));
}

void TConsultaLancFinanceiros::Igual(const QString& Coluna, const QVariant& Valor) {
    FCondicoes.Condicao(Coluna + QStringLiteral(" = :") + NovoParametro(Valor));
}

QString TConsultaLancFinanceiros::NovoParametro(const QVariant& Valor) {
    const QString nome = QStringLiteral("p%1").arg(++FParametros);
    FCondicoes.Parametros.insert(nome, Valor);
    return nome;
}

TCondicoesNotas TConsultaLancFinanceiros::Condicoes() const {
    TCondicoesNotas c;
    c.Condicoes << QStringLiteral("cct.empresa_id = :empresa") << FCondicoes.Condicoes;
    c.Parametros = FCondicoes.Parametros;
    c.Parametros.insert(QStringLiteral("empresa"), FEmpresa);
    return c;
}

void TConsultaLancFinanceiros::Aplicar(TztIBQuery& Query, bool Contagem) const {
    Query.Close();
    Query.Campos = QLatin1String(Contagem ? CamposContagem : Campos);
    Query.Tabelas = QLatin1String(Tabelas);
    Query.Ordem = Contagem ? QString() : QLatin1String(Ordem);
    Query.Condicoes.Clear();
    const TCondicoesNotas c = Condicoes();
    for (const QString& texto : c.Condicoes) Query.Condicoes.Add(texto);
    // Rebuilding the statement drops the parameters' values: bound after it.
    Query.MontarSQL();
    for (auto it = c.Parametros.cbegin(); it != c.Parametros.cend(); ++it) Query.ParamByName(it.key()).SetValue(*it);
}
