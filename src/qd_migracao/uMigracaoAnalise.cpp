// The analysis of the source before any step: the company, repeated access
// keys, dangling product classes and title banks, the stock to be imported.
#include "uDatabaseMigration.h"
#include "uMigracaoComum.h"

#include <DateUtils.h>
#include <SysUtils.h>
#include <dmEmpresas.h>

#include <QLocale>

using namespace Migracao;

namespace MigracaoAnalise_impl {

// Rolls back what only read; a session already ended is left alone.
void Soltar(IConnectionSession& Sessao) {
    if (Sessao.GetTransaction().InTransaction()) Sessao.Rollback();
}


QString Texto(const TParam& Campo) { return Nulo(Campo) ? QString() : Campo.Value().toString(); }

// A stock quantity as the grid shows it: "-3", "2,5".
QString Quantidade(const TParam& Campo) {
    QLocale local(QLocale::Portuguese, QLocale::Brazil);
    local.setNumberOptions(QLocale::OmitGroupSeparator);
    return local.toString(Nulo(Campo) ? 0.0 : Campo.AsFloat(), 'f', QLocale::FloatingPointShortest);
}

// One repair pass of CorrigirClassesProdutos / CorrigirBancosTitulos: each
// listed code the registry lacks is repaired in the source; a repair the
// database refuses makes the result false and the pass goes on.
struct TCorrecao {
    QString Lista;    // distinct codes in use, first column
    QString Conta;    // how many registry rows hold :codigo
    QString Reparo;   // the repair of the rows using :codigo
    QString Aviso;    // the finding, %1 the code
    bool Inteiro;     // the code is an integer (classes) or text (banks)
};

bool Corrigir(TDatabaseMigrator& M, IConnectionSession& Lista, IConnectionSession& Conta, const TCorrecao& C) {
    bool ok = true;
    auto lista = Comando(Lista, {C.Lista});
    auto conta = Comando(Conta, {C.Conta});
    auto reparo = Comando(Lista, {C.Reparo});
    for (lista->ExecQuery(); !lista->Eof(); lista->Next()) {
        const TParam& codigo = lista->Fields()[0];
        const QVariant valor = C.Inteiro ? QVariant(codigo.AsInteger()) : QVariant(codigo.AsString());
        conta->Close();
        conta->Params()[0].SetValue(valor);
        conta->ExecQuery();
        if (conta->Fields()[0].AsInteger() != 0) continue;
        try {
            reparo->Params()[0].SetValue(valor);
            reparo->ExecQuery();
            M.Erro(C.Aviso.arg(valor.toString()));
        } catch (const Exception&) {
            ok = false;
        }
    }
    return ok;
}

// The products (code, description, current and reserved stock) of the
// source whose stock rows a stock import would change, in every company:
// the migration copies them all.
QStringList ProdutosOnde(const QString& Filtro) {
    return {QStringLiteral("select acodproduto, adescricao, nestoqatual, nestoqreserv from produtos where ") + Filtro,
            QStringLiteral("order by acodempresa, acodproduto")};
}

// The source's stock rows that a stock import would change; each listed
// through Linha. True when there was one.
bool ListarEstoque(TDatabaseMigrator& M, const QStringList& Consulta,
                   const std::function<QString(const TIBSQL&)>& Linha) {
    IConnectionSessionPtr origem = M.ConexaoOrigem.NovaSessao();
    origem->StartTransaction();
    return NaSessao(*origem, [&] {
        M.Mensagem(QStringLiteral("Analisando o estoque..."));
        auto q = Comando(*origem, Consulta);
        q->ExecQuery();
        M.InicioPasso = ToQDateTime(Now());
        bool achou = false;
        for (; !q->Eof(); q->Next()) {
            achou = true;
            M.Erro(Linha(*q));
        }
        return achou;
    });
}

}  // namespace MigracaoAnalise_impl

namespace MgAnalise = MigracaoAnalise_impl;

bool TDatabaseMigrator::AnalisarBancoOrigem() {
    return AnalisarEmpresa() && AnalisarChavesAcessoRepetidas() && CorrigirClassesProdutos() &&
           CorrigirBancosTitulos();
}

void TDatabaseMigrator::ListarOrigem() {
    // The tables the steps read, in the steps' order.
    static const char* const tabelas[] = {
        "CADEMP",         "CONTABILISTA",   "TABPARAM",      "ALIQUOTAS",        "ECF",
        "ESTACOES",       "FORMAS_PGTO",    "USUARIOS",      "CLASSES",          "SUBCLASSES",
        "CATEGORIA",      "FORNECEDOR",     "VENDEDORES",    "PRAZOS",           "PERFIS_PGTO",
        "REGIOES",        "CLIENTE",        "MECANICOS",     "VEICULOS_TIPOS",   "VEICULOS",
        "SITUACOES",      "CONTAS",         "PRODUTOS",      "PRODUTOS_FORNECEDOR", "ORCAMENTOS_MODELOS",
        "ORCAMENTOS_MODELOS_ITEMS", "PRODUTOS_ESTOQUE", "ECF_RZ", "OPERACOES",     "TIPOS_NOTA",
        "TIPOS_NOTA_CFOPS", "NOTAS",        "NOTAS_ITEMS",   "NOTAS_PGTOS",      "NOTAS_CHEQUES",
        "PEDIDOS",        "ITEMSPEDIDO",    "PEDIDOS_CHEQUES", "PEDIDOS_PGTOS",  "PEDIDOS_UNIFICADOS",
        "PEDIDOS_HIST",   "CONTASRECEBER",  "CONTASPAGAR",   "ULTIMOS_NUMEROS",  "ULTIMOS_NUMEROS_NFE"};
    IConnectionSessionPtr s = ConexaoOrigem.NovaSessao();
    s->StartTransactionComParametros(ParametrosTransacao);
    const auto contar = [&](const QString& Sql, const QVariant& Data = QVariant()) {
        auto q = Comando(*s, {Sql});
        if (Data.isValid()) q->ParamByName(QStringLiteral("data")).SetValue(Data);
        q->ExecQuery();
        return q->Fields()[0].Value().toInt();
    };
    try {
        Mensagem(QStringLiteral("Contando os registros do banco de origem..."));
        // An empty table, or one an older version lacks, is not listed.
        auto existe = Comando(*s, {QStringLiteral("select 1 from rdb$relations where rdb$relation_name = :nome")});
        for (const char* t : tabelas) {
            existe->ParamByName(QStringLiteral("nome")).SetAsString(QLatin1String(t));
            existe->ExecQuery();
            if (existe->Eof()) continue;
            const int n = contar(QStringLiteral("select count(*) from ") + QLatin1String(t));
            if (n > 0) Erro(QString::fromUtf8("Origem: %1 = %2 registro(s)").arg(QLatin1String(t)).arg(n));
        }
        const QLocale local(QLocale::Portuguese, QLocale::Brazil);
        const auto ficam = [&](int N, const QString& Texto) {
            if (N > 0) Erro(Texto.arg(N));
        };
        if (FImportarDocumentosFiscais) {
            ficam(contar(QStringLiteral("select count(*) from notas where dvenda < date '2000-01-01' or dvenda is null")),
                  QString::fromUtf8("Não serão migradas: %1 nota(s) emitidas antes de 01/01/2000 ou sem data."));
            ficam(contar(QStringLiteral("select count(*) from notas_items i join notas n on n.id = i.nota_id "
                                        "where n.dvenda >= date '2000-01-01' and not exists (select 1 from produtos p "
                                        "where p.acodproduto = i.acodproduto and p.acodempresa = n.acodempresa)")),
                  QString::fromUtf8("Não serão migrados: %1 item(ns) de notas cujo produto não está cadastrado na "
                                    "empresa da nota."));
            if (FDataInicialPedidos.isValid())
                ficam(contar(QStringLiteral("select count(*) from pedidos where dataemissao < :data or dataemissao is "
                                            "null"),
                             QVariant::fromValue(FromQDate(FDataInicialPedidos))),
                      QString::fromUtf8("Não serão migrados: %1 pedido(s) emitidos antes de %2 (a data inicial dos "
                                        "pedidos) ou sem data.")
                          .arg(QStringLiteral("%1"), local.toString(FDataInicialPedidos, QStringLiteral("dd/MM/yyyy"))));
        }
        if (FImportarContasReceber)
            ficam(contar(QStringLiteral("select count(*) from contasreceber where status is distinct from 'A'")),
                  QString::fromUtf8("Não serão migradas: %1 conta(s) a receber já quitadas ou canceladas (só os "
                                    "títulos em aberto são migrados)."));
        s->Rollback();
    } catch (...) {
        MgAnalise::Soltar(*s);
        throw;
    }
}

bool TDatabaseMigrator::AnalisarEmpresa() {
    IConnectionSessionPtr destino = ConexaoDestino.NovaSessao();
    destino->StartTransactionComParametros(ParametrosTransacao);
    IConnectionSessionPtr origem = ConexaoOrigem.NovaSessao();
    origem->StartTransaction();
    bool ok = true;
    try {
        Mensagem(QStringLiteral("Analisando o cadastro da empresa..."));
        // The company the user works in, on both sides: with several
        // companies "the first row" would be whichever the engine returns.
        const QString empresa = CodigoEmpresaAtual();
        const QString sql = QStringLiteral("select acgc, auf from cademp where acodemp = :acodemp");
        auto daOrigem = Comando(*origem, {sql});
        daOrigem->ParamByName(QStringLiteral("acodemp")).SetAsString(empresa);
        daOrigem->ExecQuery();
        auto doDestino = Comando(*destino, {sql});
        doDestino->ParamByName(QStringLiteral("acodemp")).SetAsString(empresa);
        doDestino->ExecQuery();
        InicioPasso = ToQDateTime(Now());
        QString cgcOrigem, ufOrigem;
        if (daOrigem->Eof()) {
            Erro(QString::fromUtf8("Cadastre uma empresa válida no banco de origem e tente novamente"));
            ok = false;
        } else {
            cgcOrigem = MgAnalise::Texto(daOrigem->Fields()[0]);
            ufOrigem = MgAnalise::Texto(daOrigem->Fields()[1]).trimmed();
        }
        static const QString ufs = QStringLiteral("AC,AL,AP,AM,BA,CE,DF,ES,GO,MA,MT,MS,MG,PA,PB,PR,PE,PI,RJ,RN,RS,"
                                                  "RO,RR,SC,SP,SE,TO");
        if (ufOrigem.size() != 2 || !ufs.contains(ufOrigem)) {
            Erro(QString::fromUtf8("A UF do cadastro da empresa no banco de origem não foi informada corretamente. "
                                   "Verifique e tente novamente"));
            ok = false;
        }
        const QString cgcDestino = doDestino->Eof() ? QString() : MgAnalise::Texto(doDestino->Fields()[0]);
        if (cgcOrigem != cgcDestino) {
            Erro(QString::fromUtf8("O cadastro da empresa no banco de destino não corresponde ao da empresa de "
                                   "Origem. Verifique e tente novamente"));
            ok = false;
        }
    } catch (...) {
        MgAnalise::Soltar(*destino);
        MgAnalise::Soltar(*origem);
        throw;
    }
    MgAnalise::Soltar(*destino);
    MgAnalise::Soltar(*origem);
    return ok;
}

bool TDatabaseMigrator::AnalisarChavesAcessoRepetidas() {
    if (!FImportarDocumentosFiscais) return true;
    IConnectionSessionPtr origem = ConexaoOrigem.NovaSessao();
    origem->StartTransactionComParametros(ParametrosTransacao);
    return NaSessao(*origem, [&] {
        auto q = Comando(*origem, {QStringLiteral("SELECT CHAVE_ACESSO, Count(CHAVE_ACESSO) "), QStringLiteral("FROM NOTAS "),
                                   QStringLiteral("GROUP BY CHAVE_ACESSO "),
                                   QStringLiteral("HAVING (Count(CHAVE_ACESSO))>1 ")});
        bool ok = true;
        for (q->ExecQuery(); !q->Eof(); q->Next()) {
            ok = false;
            Erro(QString::fromUtf8("Existem %1 notas fiscais de entrada com mesma chave de acesso: %2. Favor corrija "
                                   "no banco de dados de origem e tente novamente")
                     .arg(q->Fields()[1].AsInteger())
                     .arg(q->Fields()[0].AsString()));
        }
        return ok;
    });
}

bool TDatabaseMigrator::CorrigirClassesProdutos() {
    if (!FImportarDocumentosFiscais) return true;
    IConnectionSessionPtr origem = ConexaoOrigem.NovaSessao();
    origem->StartTransactionComParametros(ParametrosTransacao);
    return NaSessao(*origem, [&] {
        const bool classes = MgAnalise::Corrigir(
            *this, *origem, *origem,
            {QStringLiteral("select distinct p.aclasse, count(*) qtde from produtos p where p.aclasse is not null "
                            "group by 1"),
             QStringLiteral("select count(*) from classes where acodclasse = :acodclasse"),
             QStringLiteral("update produtos set aclasse = null where aclasse = :aclasse"),
             QString::fromUtf8("Informação: Correção automática... Exclusão de classe não cadastrada ligada ao "
                               "produto executada com sucesso (Classe: %1)"),
             true});
        const bool subclasses = MgAnalise::Corrigir(
            *this, *origem, *origem,
            {QStringLiteral("select distinct p.asubclasse, count(*) qtde from produtos p where p.asubclasse is not "
                            "null group by 1"),
             QStringLiteral("select count(*) from subclasses where acodsubclasse = :acodsubclasse"),
             QStringLiteral("update produtos set asubclasse = null where asubclasse = :asubclasse"),
             QString::fromUtf8("Informação: Correção automática... Exclusão de sub-classe não cadastrada ligada ao "
                               "produto executada com sucesso (Classe: %1)"),
             true});
        return classes && subclasses;
    });
}

bool TDatabaseMigrator::CorrigirBancosTitulos() {
    if (!FImportarDocumentosFiscais) return true;
    IConnectionSessionPtr origem = ConexaoOrigem.NovaSessao();
    origem->StartTransactionComParametros(ParametrosTransacao);
    IConnectionSessionPtr destino = ConexaoDestino.NovaSessao();
    destino->StartTransactionComParametros(ParametrosTransacao);
    try {
        const QString conta = QStringLiteral("select count(*) from bancos where acodbanco = :acodbanco");
        const bool receber = MgAnalise::Corrigir(
            *this, *origem, *destino,
            {QStringLiteral("select distinct cr.banco, count(*)  from contasreceber cr where cr.banco is not null "
                            "group by 1"),
             conta, QStringLiteral("update contasreceber set banco = '001' where banco = :banco"),
             QString::fromUtf8("Informação: Correção automática... Exclusão de banco não cadastrada ligada ao contas "
                               "a receber executada com sucesso (Banco: %1)"),
             false});
        const bool pagar = MgAnalise::Corrigir(
            *this, *origem, *destino,
            {QStringLiteral("select distinct cp.banco, count(*)  from contaspagar cp where cp.banco is not null "
                            "group by 1"),
             conta, QStringLiteral("update contaspagar set banco = '001' where banco = :banco"),
             QString::fromUtf8("Informação: Correção automática... Exclusão de banco não cadastrada ligada ao contas "
                               "a pagar executada com sucesso (Banco: %1)"),
             false});
        origem->Commit();
        destino->Commit();
        return receber && pagar;
    } catch (...) {
        MgAnalise::Soltar(*origem);
        MgAnalise::Soltar(*destino);
        throw;
    }
}

bool TDatabaseMigrator::HaEstoqueNegativo() {
    // The import zeroes each stock row (company, product, sector) whose sum is
    // negative, so a negative sector hidden in a product's positive total is
    // listed too, by its own quantity: the user is asked about every
    // quantity the import will change.
    const QStringList consulta{
        QStringLiteral("select acodproduto, adescricao, nestoqatual, nestoqreserv, acodempresa, 0 from produtos"),
        QStringLiteral("where (nestoqatual + nestoqreserv) < 0"),
        QStringLiteral("union all"),
        QStringLiteral("select e.acodproduto, p.adescricao, e.nestoqatual, e.nestoqreserv, e.acodempresa, e.setor_id"),
        QStringLiteral("from produtos_estoque e left join produtos p on p.acodempresa = e.acodempresa and "
                       "p.acodproduto = e.acodproduto"),
        QStringLiteral("where coalesce(e.nestoqatual, 0) + coalesce(e.nestoqreserv, 0) < 0 and"),
        QStringLiteral("  coalesce(p.nestoqatual + p.nestoqreserv, 0) >= 0"),
        QStringLiteral("order by 5, 1, 6")};
    return MgAnalise::ListarEstoque(*this, consulta, [](const TIBSQL& L) {
        return QString::fromUtf8("Erro: Qtde inválida: %1 Produto: %2-%3 ")
            .arg(MgAnalise::Quantidade(L.Fields()[2]), MgAnalise::Texto(L.Fields()[0]), MgAnalise::Texto(L.Fields()[1]));
    });
}

bool TDatabaseMigrator::HaEstoqueReservado() {
    return MgAnalise::ListarEstoque(*this, MgAnalise::ProdutosOnde(QStringLiteral("nestoqreserv > 0")), [](const TIBSQL& L) {
        return QString::fromUtf8("Erro: Produto com estoque reservado: Qtde Atual: %1 Qtde Reservado: %2 Produto: "
                                 "%3-%4 ")
            .arg(MgAnalise::Quantidade(L.Fields()[2]), MgAnalise::Quantidade(L.Fields()[3]), MgAnalise::Texto(L.Fields()[0]), MgAnalise::Texto(L.Fields()[1]));
    });
}
