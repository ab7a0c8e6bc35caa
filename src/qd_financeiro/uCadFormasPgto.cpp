#include "uCadFormasPgto.h"

#include <dmConsulta.h>

#include <QList>
#include <QPair>

namespace CadFormasPgto {

QList<QPair<QString, QString>> CodigosFiscais(bool CFe) {
    static const QList<QPair<QString, QString>> todos{
        {QStringLiteral("01"), QStringLiteral("Dinheiro")},
        {QStringLiteral("02"), QStringLiteral("Cheque")},
        {QStringLiteral("03"), QStringLiteral("Cartão de Crédito")},
        {QStringLiteral("04"), QStringLiteral("Cartão de Débito")},
        {QStringLiteral("05"), QStringLiteral("Crédito Loja")},
        {QStringLiteral("10"), QStringLiteral("Vale Alimentação")},
        {QStringLiteral("11"), QStringLiteral("Vale Refeição")},
        {QStringLiteral("12"), QStringLiteral("Vale Presente")},
        {QStringLiteral("13"), QStringLiteral("Vale Combustível")},
        {QStringLiteral("14"), QStringLiteral("Duplicata Mercantil (somente NF-e)")},
        {QStringLiteral("15"), QStringLiteral("Boleto Bancário")},
        {QStringLiteral("16"), QStringLiteral("Depósito Bancário")},
        {QStringLiteral("17"), QStringLiteral("Pagamento Instantâneo (PIX)")},
        {QStringLiteral("18"), QStringLiteral("Transferência bancária")},
        {QStringLiteral("19"), QStringLiteral("Programa de fidelidade, Cashback, Crédito Virtual")},
        {QStringLiteral("20"), QStringLiteral("Pagamento Instantâneo (PIX) – Estático")},
        {QStringLiteral("21"), QStringLiteral("Crédito em Loja")},
        {QStringLiteral("22"), QStringLiteral("Pagamento Eletrônico não Informado (falha de hardware)")},
        {QStringLiteral("90"), QStringLiteral("Sem pagamento")},
        {QStringLiteral("99"), QStringLiteral("Outros")}};
    QList<QPair<QString, QString>> r;
    for (const auto& [codigo, nome] : todos) {
        if (CFe && (codigo == u"14" || codigo == u"20" || codigo == u"21" || codigo == u"22")) continue;
        r << qMakePair(codigo, codigo + QStringLiteral(". ") + nome);
    }
    return r;
}

// Payment forms belong to no company, so every company's open session
// takes the new one, each under its own company rather than the one the
// user happens to be logged into.
int IncluirNosCaixasAbertos(TDBContext Ctx, const QString& Codigo) {
    IConsultaPtr q = NovaConsultaNoContexto(Ctx);
    q->GetSQL().SetText(QStringLiteral(
        "insert into caixa_fp (acodempresa, caixa_id, sessao_id, pagamento, valor_em_cx) "
        "select c.acodempresa, c.id, c.pk_id, :pagamento, 0 from caixa c where c.status = 1 and not exists "
        "(select 1 from caixa_fp f where f.caixa_id = c.id and f.sessao_id = c.pk_id and f.pagamento = :pagamento)"));
    q->ParamByName(QStringLiteral("pagamento")).SetAsString(Codigo);
    q->Execute();
    return q->RowsAffected();
}

int RetirarPadraoDosClientes(TDBContext Ctx, const QString& Codigo) {
    IConsultaPtr q = NovaConsultaNoContexto(Ctx);
    q->GetSQL().SetText(QStringLiteral("update cliente set pagamento = null where pagamento = :pagamento"));
    q->ParamByName(QStringLiteral("pagamento")).SetAsString(Codigo);
    q->Execute();
    return q->RowsAffected();
}

}  // namespace CadFormasPgto
