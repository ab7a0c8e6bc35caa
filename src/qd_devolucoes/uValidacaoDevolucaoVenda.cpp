#include "uValidacaoDevolucaoVenda.h"

#include "uDevolucoesSql.h"

#include <dmContas.h>
#include <dmVendedores.h>
#include <uAppCoreCFOP.h>
#include <uAppCoreValidadores.h>

#include <QSet>

using uAppCore::EValidationError;
using uAppCore::ERecNotFoundError;
using uDevolucoesSql::Comando;

namespace uValidacaoDevolucaoVenda {

namespace {

QString Digitos(const QString& Texto) {
    QString d;
    for (QChar c : Texto)
        if (c.isDigit()) d += c;
    return d;
}

QString Texto(TDBContext Ctx, const QString& Sql, const QString& Param, const QVariant& Valor) {
    auto q = Comando(Ctx, Sql);
    q->ParamByName(Param).SetValue(Valor);
    q->ExecQuery();
    return q->Eof() ? QString() : q->Fields()[0].AsString().trimmed();
}

// The stored CPF/CNPJ may carry punctuation, in either column.
const char* const MesmoDocumento =
    "(replace(replace(replace(coalesce(acgc, ''), '.', ''), '-', ''), '/', '') = :doc or "
    "replace(replace(replace(coalesce(acpf, ''), '.', ''), '-', ''), '/', '') = :doc)";

}  // namespace

bool CFOPCadastrado(TDBContext Ctx, const QString& Cfop) {
    const QString cfop = Digitos(Cfop);
    if (cfop.isEmpty()) return false;
    // The registry writes "1.202"; its computed column drops the dot.
    auto q = Comando(Ctx, QStringLiteral("select count(*) from operacoes o where o.cfop = :cfop"));
    q->ParamByName(QStringLiteral("cfop")).SetAsString(cfop);
    q->ExecQuery();
    return q->Fields()[0].AsInteger() > 0;
}

void ConferirCfop(TDBContext Ctx, const TCfopsMotivo& Cfops, bool Interestadual, const QString& Cst,
                  const QString& ListaSubst) {
    const bool subst = TCfopsMotivo::Substituicao(Cst, ListaSubst);
    const QString cfop = Cfops.DaLinha(Interestadual, Cst, ListaSubst);
    const QString itens = QStringLiteral("%1 para %2 do estado")
                              .arg(subst ? QStringLiteral("substituição tributária") : QStringLiteral("tributados"),
                                   Interestadual ? QStringLiteral("fora") : QStringLiteral("dentro"));
    if (cfop.isEmpty())
        throw EValidationError(
            QStringLiteral("O CFOP para itens %1 não foi informado no cadastro de motivos da devolução").arg(itens));
    if (!CFOPCadastrado(Ctx, cfop))
        throw EValidationError(QStringLiteral("O CFOP para itens %1 não cadastrado").arg(itens));
    // Out of the state a substitution return has CFOPs of its own (2.410,
    // 2.411); within it the inbound return list holds both kinds.
    const bool classe = Interestadual && subst ? TCFOP::EhSubstituicaoTributaria(cfop) : TCFOP::EhDevolucaoEntrada(cfop);
    if (!classe)
        throw EValidationError(QStringLiteral("O CFOP (%1) informado para itens %2 é inválido.\r\nVerifique o cadastro "
                                              "de motivos da devolução")
                                   .arg(cfop, itens));
    if (!cfop.startsWith(Interestadual ? u'2' : u'1')) {
        if (Interestadual)
            throw EValidationError(QStringLiteral("O CFOP (%1) informado é inválido para operações interestaduais. "
                                                  "Verifique e tente novamente")
                                       .arg(cfop));
        throw EValidationError(QStringLiteral("O CFOP (%1) informado para itens %2 é inválido para operações dentro do "
                                              "estado. Verifique e tente novamente")
                                   .arg(cfop, subst ? QStringLiteral("substituição tributária")
                                                    : QStringLiteral("tributados")));
    }
}

int ContaComissao(TDBContext Ctx, int Vendedor, bool Corretor) {
    const QString quem = Corretor ? QStringLiteral("corretor") : QStringLiteral("vendedor");
    TVendedores vendedores(nullptr, Ctx);
    if (!vendedores.FindByKey(Vendedor))
        throw ERecNotFoundError(Corretor ? QStringLiteral("Corretor não cadastrado")
                                         : QStringLiteral("Vendedor não cadastrado"));
    const QVariant conta = vendedores.GetContaID();
    TContas contas(nullptr, Ctx);
    if (conta.isNull() || !contas.FindByKey(conta))
        throw ERecNotFoundError(QStringLiteral("Não foi possível estornar a comissão do %1 %2 porque a conta não foi "
                                               "encontrada.\r\nCrie uma conta do tipo crédito p/ o %1 e tente novamente")
                                    .arg(quem)
                                    .arg(Vendedor));
    if (contas.GetTipo() == tcDebito)
        throw EOperacaoInvalida(QStringLiteral("O tipo de conta do %1 deveria ser 'Crédito'").arg(quem));
    return conta.toInt();
}

void Validar(TDBContext Ctx, const QString& Empresa, const TDevolucaoVenda& Dev, const TMotivoDevolucaoVenda& Motivo) {
    Ctx = uDevolucoesSql::Contexto(Ctx);
    const TCfopsMotivo& cfops = Motivo.Cfops;
    bool interestadual = false;
    if (Motivo.EmiteNFe) {
        const QString ufEmpresa = Texto(Ctx, QStringLiteral("select auf from cademp where acodemp = :e"),
                                        QStringLiteral("e"), Empresa);
        const QString ufCliente = Texto(Ctx, QStringLiteral("select auf from cliente where acodcliente = :c"),
                                        QStringLiteral("c"), Dev.ClienteId);
        interestadual = uDevolucaoVenda::Interestadual(ufCliente, ufEmpresa);
        for (const TLinhaDevolucao& l : Dev.Itens)
            ConferirCfop(Ctx, cfops, interestadual, l.Cst, uDevolucaoVenda::ListaSubstValidacao);
        if (Texto(Ctx, QStringLiteral("select tipo_nota_id from motivos_devolucoes where id = :id"), QStringLiteral("id"),
                  Motivo.Id)
                .isEmpty())
            throw EValidationError(QStringLiteral("O tipo de nota não foi informado no cadastro de motivos da devolução"));
    }
    if (Motivo.SetorId <= 0)
        throw EValidationError(QStringLiteral("O setor para movimentação do estoque não foi informado no cadastro de "
                                              "motivos da devolução"));

    // A sale whose delivery came back gives no credit, so what the sellers
    // were paid must have an account to come back from.
    QSet<int> vendas;
    if (Motivo.GeraCredito) {
        auto e = Comando(Ctx, QStringLiteral("select coalesce(n.acodvendedor, 0), coalesce(n.acodcorretor, 0) from notas n "
                                             "where n.id = :nota and exists (select 1 from entregas e where "
                                             "e.nota_id = n.id and e.status = 'D')"));
        for (const TLinhaDevolucao& l : Dev.Itens) {
            if (vendas.contains(l.NotaId)) continue;
            vendas.insert(l.NotaId);
            e->ParamByName(QStringLiteral("nota")).SetAsInteger(l.NotaId);
            e->ExecQuery();
            if (!e->Eof()) {
                const int vendedor = e->Fields()[0].AsInteger(), corretor = e->Fields()[1].AsInteger();
                e->Close();
                if (vendedor > 0) ContaComissao(Ctx, vendedor, false);
                if (corretor > 0) ContaComissao(Ctx, corretor, true);
            }
            e->Close();
        }
    }
    // Goods enter the stock only as an active product of the company.
    auto p = Comando(Ctx, QStringLiteral("select coalesce(linativo, 'F'), adescricao from produtos where acodproduto = :p "
                                         "and acodempresa = :e"));
    for (const TLinhaDevolucao& l : Dev.Itens) {
        p->ParamByName(QStringLiteral("p")).SetAsString(l.Produto);
        p->ParamByName(QStringLiteral("e")).SetAsString(Empresa);
        p->ExecQuery();
        if (p->Eof()) throw ERecNotFoundError(QStringLiteral("Produto \"%1\" não cadastrado").arg(l.Produto));
        const bool inativo = p->Fields()[0].AsString().trimmed() == QLatin1String("T");
        const QString descricao = p->Fields()[1].AsString().trimmed();
        p->Close();
        if (inativo)
            throw EOperacaoInvalida(QStringLiteral("Atenção! O produto \"%1-%2\" está inativo. Não é possível dar "
                                                   "entrada em um produto enquanto estiver nesta condição")
                                        .arg(l.Produto, descricao));
        if (Motivo.EmiteNFe) ConferirCfop(Ctx, cfops, interestadual, l.Cst, uDevolucaoVenda::ListaSubstNota);
    }
}

bool EmailValido(TDBContext Ctx, const QString& CpfCnpj) {
    const QString doc = Digitos(CpfCnpj);
    if (doc.isEmpty()) return false;
    Ctx = uDevolucoesSql::Contexto(Ctx);
    auto f = Comando(Ctx, QStringLiteral("select first 1 email_nfe from fornecedor where %1 order by acodfornecedor")
                              .arg(QLatin1String(MesmoDocumento)));
    f->ParamByName(QStringLiteral("doc")).SetAsString(doc);
    f->ExecQuery();
    QString email;
    if (!f->Eof())
        email = f->Fields()[0].AsString().trimmed();
    else {
        auto c = Comando(Ctx, QStringLiteral("select first 1 email_nfe from cliente where %1 and coalesce(linativo, 'F') "
                                             "<> 'T' order by acodcliente")
                                  .arg(QLatin1String(MesmoDocumento)));
        c->ParamByName(QStringLiteral("doc")).SetAsString(doc);
        c->ExecQuery();
        if (!c->Eof()) email = c->Fields()[0].AsString().trimmed();
    }
    return !email.isEmpty() && TValidador::ValidarEmail(email);
}

bool EnviaXmlPorEmail(TDBContext Ctx, const QString& Empresa) {
    return Texto(uDevolucoesSql::Contexto(Ctx),
                 QStringLiteral("select enviar_xml_nfe_por_email from tabparam where acodempresa = :e"),
                 QStringLiteral("e"), Empresa) == QLatin1String("T");
}

TConclusao Conclusao(TDBContext Ctx, const QString& Empresa, const TResultadoDevolucao& Resultado,
                     const TMotivoDevolucaoVenda& Motivo, const QString& CpfCnpj) {
    TConclusao c;
    if (Resultado.NotaId <= 0 || !Motivo.EmiteNFe || Resultado.NFePendente) return c;
    c.ImprimirDanfe = true;
    Ctx = uDevolucoesSql::Contexto(Ctx);
    c.Iex = !EnviaXmlPorEmail(Ctx, Empresa);
    c.EnviarEmailNFe = EmailValido(Ctx, CpfCnpj);
    return c;
}

}  // namespace uValidacaoDevolucaoVenda
