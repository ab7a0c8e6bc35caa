#include "uDatabaseMigration.h"
#include "uMigracaoComum.h"

#include <DB.h>
#include <IBSQL.h>
#include <DateUtils.h>
#include <SysUtils.h>
#include <System.h>
#include <dmConnection.h>
#include <dmInventario.h>

#include <QElapsedTimer>
#include <QLocale>
#include <QRegularExpression>
#include <QHash>
#include <QScopeGuard>
#include <QSet>

#include <algorithm>
#include <memory>
#include <utility>

using namespace Migracao;

namespace Migracao {

const char* const TextosContagens[ctQuantasContagens] = {
    "%d empresas importadas.",
    "%d contabilistas importados.",
    "%d parâmetros importados.",
    "%d alíquotas importadas.",
    "%d classes importadas.",
    "%d subclasses importadas.",
    "%d categorias importadas.",
    "%d vendedores importados.",
    "%d usuários importados.",
    "%d estações importadas.",
    "%d ecf's importadas.",
    "%d fornecedores importados.",
    "%d clientes importados.",
    "%d prazos importados.",
    "%d perfis de pgto importados.",
    "%d produtos importados.",
    "%d produtos/fornecedores importados.",
    "%d formas de pgto importados.",
    "%d permissões importadas.",
    "%d itens dos perfis de pgto importados.",
    "%d regiões importadas.",
    "%d notas importadas.",
    "%d notas ligadas aos pedidos.",
    "%d itens das notas importadas.",
    "%d pagamentos das notas importadas.",
    "%d cheques das notas importadas.",
    "%d pedidos importados.",
    "%d itens de pedidos importados.",
    "%d cheques de pedidos importados.",
    "%d contas a receber importados.",
    "%d contas a pagar importados.",
    "%d pagamentos de pedidos importados.",
    "%d Orçamentos modelos importados.",
    "%d Orçamentos modelos itens importados.",
    "%d históricos de pedidos importados.",
    "%d unificações de pedidos importados.",
    "%d contadores importadas.",
    "%d contadores das NF's importadas.",
};

const QString ParametrosTransacao = QStringLiteral("read_committed\nrec_version\nnowait");

}  // namespace Migracao

namespace {

QString Duracao(qint64 Ms) {
    return QTime::fromMSecsSinceStartOfDay(int(Ms % (24 * 3600 * 1000))).toString(QStringLiteral("hh:mm:ss:zzz"));
}

// The key columns of an upsert ("matching (a, b)"), to name a refused row.
QStringList ColunasChave(const QStringList& Destino) {
    static const QRegularExpression matching(QStringLiteral("matching\\s*\\(([^)]*)\\)"),
                                             QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch m = matching.match(Destino.join(u'\n'));
    QStringList chaves;
    if (m.hasMatch())
        for (const QString& c : m.captured(1).split(u',')) chaves << c.trimmed();
    return chaves;
}

// The table a statement writes ("update or insert into x", "update x").
QString TabelaEscrita(const QStringList& Destino) {
    static const QRegularExpression tabela(QStringLiteral("^\\s*(?:update\\s+or\\s+insert\\s+into|insert\\s+into|merge\\s+"
                                                          "into|update)\\s+([a-z0-9_$]+)"),
                                           QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch m = tabela.match(Destino.join(u'\n'));
    return m.hasMatch() ? m.captured(1).toUpper() : QString();
}

}  // namespace

TRelatorioTabela& TDatabaseMigrator::RelatorioDe(const QString& Tabela) {
    for (TRelatorioTabela& r : Relatorio)
        if (r.Tabela == Tabela) return r;
    Relatorio.push_back({Tabela, 0, 0, {}});
    return Relatorio.back();
}

int TDatabaseMigrator::LinhasPerdidas() const {
    int n = 0;
    for (const TRelatorioTabela& r : Relatorio) n += std::max(0, r.Lidas - r.Gravadas);
    return n;
}

TDatabaseMigrator::TDatabaseMigrator(TConnection& Origem, TConnection& Destino, QObject* Owner)
    : QObject(Owner), ConexaoOrigem(Origem), ConexaoDestino(Destino) {
    MontarPassos();
}

TDatabaseMigrator::~TDatabaseMigrator() = default;

void TDatabaseMigrator::Mensagem(const QString& Texto) {
    if (OnMensagem) OnMensagem(*this, Texto);
}

void TDatabaseMigrator::Erro(const QString& Texto) {
    if (OnErro) OnErro(*this, Texto);
}

// A column's null reaches here as an empty variant: the database layer
// keeps no type for it, and writes a typed null back as an empty text.
QVariant TDatabaseMigrator::Coalesce(const QVariant& Valor, const QVariant& Padrao) {
    return !Valor.isValid() || Valor.isNull() ? Padrao : Valor;
}

QVariant TDatabaseMigrator::NullIf(const QVariant& Valor, const QVariant& Comparado) {
    return Valor == Comparado ? QVariant() : Valor;
}

void TDatabaseMigrator::CriarTabelaControle() {
    IConnectionSessionPtr s = ConexaoOrigem.NovaSessao();
    s->StartTransactionComParametros(ParametrosTransacao);
    NaSessao(*s, [&] {
        Mensagem(QStringLiteral("Criando tabela de controle..."));
        // Each object is committed before the next names it: the engine
        // builds a trigger only over a generator and table it can see.
        if (!TemLinha(*s, QStringLiteral("SELECT RDB$GENERATOR_NAME FROM RDB$GENERATORS WHERE RDB$GENERATOR_NAME = "
                                         "'GEN_MIGRATION_ID' "))) {
            Mensagem(QStringLiteral("Criando tabela de controle...generator"));
            Rodar(*s, {QStringLiteral("CREATE GENERATOR GEN_MIGRATION_ID")});
            s->CommitRetaining();
        }
        if (!TemLinha(*s, QStringLiteral(
                              "SELECT RDB$RELATION_NAME FROM RDB$RELATIONS WHERE RDB$RELATION_NAME = 'MIGRATION' "))) {
            Mensagem(QStringLiteral("Criando tabela de controle...tabela"));
            Rodar(*s, {QStringLiteral("CREATE TABLE MIGRATION ("), QStringLiteral("ROW_ID              INTEGER NOT NULL,"),
                          QStringLiteral("NOME_TABELA         VARCHAR(50) CHARACTER SET ISO8859_1 NOT NULL COLLATE PT_BR)")});
            s->CommitRetaining();
            Mensagem(QString::fromUtf8("Criando tabela de controle...chave primária"));
            Rodar(*s, {QStringLiteral("ALTER TABLE MIGRATION ADD CONSTRAINT PK_MIGRATION PRIMARY KEY (ROW_ID)")});
            s->CommitRetaining();
            Mensagem(QStringLiteral("Criando tabela de controle...trigger"));
            Rodar(*s, {QStringLiteral("CREATE OR ALTER TRIGGER MIGRATION_BI FOR MIGRATION"),
                          QStringLiteral("ACTIVE BEFORE INSERT POSITION 0"), QStringLiteral("as"), QStringLiteral("begin"),
                          QStringLiteral("  if (new.row_id is null) then"),
                          QStringLiteral("    new.row_id = gen_id(gen_migration_id,1);"), QStringLiteral("end")});
        }
    });
}

bool TDatabaseMigrator::TabelaJaMigrada(const QString& NomeTabela) {
    IConnectionSessionPtr s = ConexaoOrigem.NovaSessao();
    s->StartTransaction();
    return NaSessao(*s, [&] {
        auto q = Comando(*s, {QStringLiteral("select * from migration where nome_tabela = :nome_tabela")});
        q->ParamByName(QStringLiteral("nome_tabela")).SetAsString(NomeTabela.toUpper());
        q->ExecQuery();
        return !q->Eof();
    });
}

void TDatabaseMigrator::RegistrarTabelaMigrada(const QString& NomeTabela) {
    IConnectionSessionPtr s = ConexaoOrigem.NovaSessao();
    s->StartTransactionComParametros(ParametrosTransacao);
    NaSessao(*s, [&] {
        auto q = Comando(*s, {QStringLiteral("insert into migration "), QStringLiteral("(nome_tabela)"),
                              QStringLiteral("values"), QStringLiteral("(:nome_tabela)")});
        q->ParamByName(QStringLiteral("nome_tabela")).SetAsString(NomeTabela);
        q->ExecQuery();
    });
}

void TDatabaseMigrator::RegistrarLimpezaBanco(bool Confirmada) {
    if (!Confirmada) return;
    // The marker only once the target is clear: a clearing that failed is
    // asked for again at the next run.
    LimparBancoDestino();
    RegistrarTabelaMigrada(QStringLiteral("ZERAR_BANCO"));
}

const QStringList TDatabaseMigrator::TabelasLimpas = {
    // Documents and movements first, then the registries they name; the
    // order is a hint, the foreign keys decide. Tables that name a registry's
    // rows without a foreign key are listed themselves: a product's units or
    // a supplier's classes left behind would attach to the migrated product
    // or supplier that takes the same code.
    QStringLiteral("CONTASRECEBER"), QStringLiteral("CONTASPAGAR"), QStringLiteral("NOTAS_CHEQUES"),
    QStringLiteral("NOTAS_PGTOS"), QStringLiteral("NOTAS_ITEMS"), QStringLiteral("NOTAS_EVENTOS"),
    QStringLiteral("NOTAS"), QStringLiteral("PEDIDOS_HIST"), QStringLiteral("PEDIDOS_UNIFICADOS"),
    QStringLiteral("PEDIDOS_PGTOS"),
    QStringLiteral("PEDIDOS_CHEQUES"), QStringLiteral("ITEMSPEDIDO"), QStringLiteral("PEDIDOS"),
    QStringLiteral("ECF_RZ"), QStringLiteral("MOVESTOQ"), QStringLiteral("PRODUTOS_ESTOQUE"),
    QStringLiteral("PRODUTOS_FORNECEDOR"), QStringLiteral("ORCAMENTOS_MODELOS_ITEMS"),
    QStringLiteral("ORCAMENTOS_MODELOS"), QStringLiteral("PRODUTOS_UNIDADES"), QStringLiteral("PRODUTOS"), QStringLiteral("TIPOS_NOTA_CFOPS"),
    QStringLiteral("TIPOS_NOTA"), QStringLiteral("OPERACOES"), QStringLiteral("VEICULOS"),
    QStringLiteral("VEICULOS_TIPOS"), QStringLiteral("MECANICOS"), QStringLiteral("SITUACOES"),
    QStringLiteral("CLIENTE"), QStringLiteral("FORNECEDORES_CLASSES"), QStringLiteral("FORNECEDOR"), QStringLiteral("VENDEDORES"),
    QStringLiteral("PERFIS_PGTO_ITEMS"), QStringLiteral("PERFIS_PGTO"), QStringLiteral("PRAZOS"),
    QStringLiteral("CONTAS"), QStringLiteral("CATEGORIA"), QStringLiteral("SUBCLASSES"), QStringLiteral("CLASSES"),
    QStringLiteral("ALIQUOTAS"), QStringLiteral("CONTABILISTA"), QStringLiteral("ECF"),
    // Records that name a customer, product, note, order or account by its
    // code with no foreign key: they would attach to the migrated rows that
    // take the same codes.
    QStringLiteral("CLIENTES_ENDERECOS"), QStringLiteral("CLIENTE_FORMAS_PGTO"), QStringLiteral("CLIENTE_ANEXOS"),
    QStringLiteral("CLIENTE_EMPREGADOR"), QStringLiteral("CLIENTE_REF_COMERCIAIS"),
    QStringLiteral("PRODUTOS_LOTES_SERIAIS"), QStringLiteral("PRODUTOS_LOTES"), QStringLiteral("PRODUTOS_SEMELHANTES"),
    QStringLiteral("PRODUTOS_ANEXOS"), QStringLiteral("PRODUTOS_HISTORICO"), QStringLiteral("PRODUTOS_HIST_PRECOS"),
    QStringLiteral("TABELA_PRECOS_IT"), QStringLiteral("ESTOQ_RESERV"), QStringLiteral("INVENTARIOS_ITEMS"),
    QStringLiteral("INVENTARIOS"), QStringLiteral("NOTAS_REF"), QStringLiteral("NOTAS_HIST"),
    QStringLiteral("NOTAS_ITEMS_DI_ADICOES"), QStringLiteral("NOTAS_ITEMS_DI"), QStringLiteral("ITEMSPEDIDO_SOLICITACOES"),
    QStringLiteral("ITEMS_PEDIDO_HIST"), QStringLiteral("HISTORICOCONTAS"), QStringLiteral("RECBTO_ELETR"),
    QStringLiteral("ORDENS_ENTREGA_ITEMS"), QStringLiteral("ORDENS_ENTREGA"), QStringLiteral("ENTREGAS"),
    QStringLiteral("DEVOLUCOES_ITEMS"), QStringLiteral("DEVOLUCOES"),
};

void TDatabaseMigrator::LimparBancoDestino() {
    IConnectionSessionPtr s = ConexaoDestino.NovaSessao();
    s->StartTransactionComParametros(ParametrosTransacao);
    NaSessao(*s, [&] {
        Mensagem(QStringLiteral("Limpando o banco de dados de destino..."));
        // Which table names rows of which (a foreign key), from the catalogue;
        // for a table that names its own rows, the columns of each such key.
        auto chaves = Comando(
            *s, {QStringLiteral("select trim(f.rdb$relation_name), trim(m.rdb$relation_name), trim(f.rdb$constraint_name),"),
                 QStringLiteral("trim(sf.rdb$field_name), trim(sm.rdb$field_name)"),
                 QStringLiteral("from rdb$relation_constraints f"),
                 QStringLiteral("join rdb$ref_constraints r on r.rdb$constraint_name = f.rdb$constraint_name"),
                 QStringLiteral("join rdb$relation_constraints m on m.rdb$constraint_name = r.rdb$const_name_uq"),
                 QStringLiteral("join rdb$index_segments sf on sf.rdb$index_name = f.rdb$index_name"),
                 QStringLiteral("join rdb$index_segments sm on sm.rdb$index_name = m.rdb$index_name and "
                                "sm.rdb$field_position = sf.rdb$field_position"),
                 QStringLiteral("where f.rdb$constraint_type = 'FOREIGN KEY'")});
        chaves->ExecQuery();
        QList<QPair<QString, QString>> filhaMae;
        QHash<QString, QHash<QString, QStringList>> propria;  // table -> key -> "f.col = t.col"
        for (; !chaves->Eof(); chaves->Next()) {
            const QString filha = chaves->Fields()[0].Value().toString(), mae = chaves->Fields()[1].Value().toString();
            filhaMae.append({filha, mae});
            if (filha == mae)
                propria[filha][chaves->Fields()[2].Value().toString()]
                    << QStringLiteral("f.%1 = t.%2").arg(chaves->Fields()[3].Value().toString(),
                                                        chaves->Fields()[4].Value().toString());
        }
        auto existentes = Comando(*s, {QStringLiteral("select trim(rdb$relation_name) from rdb$relations "
                                                      "where coalesce(rdb$system_flag, 0) = 0 and rdb$view_blr is null")});
        existentes->ExecQuery();
        QSet<QString> tabelas;
        for (; !existentes->Eof(); existentes->Next()) tabelas.insert(existentes->Fields()[0].Value().toString());
        // The listed tables and every table whose rows hang on theirs: a
        // stock movement of a deleted product goes with it.
        QStringList limpar;
        for (const QString& t : TabelasLimpas)
            if (tabelas.contains(t)) limpar << t;
        for (bool mudou = true; mudou;) {
            mudou = false;
            for (const auto& [filha, mae] : filhaMae)
                if (limpar.contains(mae) && !limpar.contains(filha)) {
                    limpar << filha;
                    mudou = true;
                }
        }
        // A table goes once no other table left to clear names it.
        while (!limpar.isEmpty()) {
            QString proxima;
            for (const QString& t : limpar) {
                bool nomeada = false;
                for (const auto& [filha, mae] : filhaMae)
                    if (mae == t && filha != t && limpar.contains(filha)) nomeada = true;
                if (!nomeada) {
                    proxima = t;
                    break;
                }
            }
            if (proxima.isEmpty())
                throw Exception(QString::fromUtf8("Não foi possível limpar o banco de dados de destino: as tabelas %1 "
                                                  "dependem umas das outras.")
                                    .arg(limpar.join(QStringLiteral(", "))));
            Mensagem(QStringLiteral("Limpando o banco de dados de destino...") + proxima);
            try {
                // A tree in one table (an account under its group) goes from
                // the leaves: one statement over it all would find each row
                // still named by another.
                QStringList naoNomeada;
                for (const QStringList& colunas : propria.value(proxima))
                    naoNomeada << QStringLiteral("not exists (select 1 from %1 f where %2)")
                                      .arg(proxima, colunas.join(QStringLiteral(" and ")));
                while (!naoNomeada.isEmpty()) {
                    auto folhas = Comando(*s, {QStringLiteral("delete from %1 t where %2")
                                                   .arg(proxima, naoNomeada.join(QStringLiteral(" and ")))});
                    folhas->ExecQuery();
                    if (folhas->RowsAffected() <= 0) break;
                }
                Rodar(*s, {QStringLiteral("delete from ") + proxima});
            } catch (Exception& e) {
                e.SetMessage(QString::fromUtf8("Não foi possível limpar a tabela %1 do banco de dados de destino: %2")
                                 .arg(proxima, e.Message()));
                throw;
            }
            limpar.removeOne(proxima);
        }
    });
}

void TDatabaseMigrator::ExibirTotais() {
    // What each table took, before the summary the shop knows, which ends
    // with the time; as there, a table that had nothing to copy has no line.
    for (const TRelatorioTabela& r : Relatorio) {
        if (r.Lidas == 0 && r.Recusadas.isEmpty()) continue;
        Erro(QString::fromUtf8("%1: %2 registros lidos, %3 gravados.").arg(r.Tabela).arg(r.Lidas).arg(r.Gravadas));
        for (const QString& recusa : r.Recusadas)
            Erro(QString::fromUtf8("%1: recusado o %2").arg(r.Tabela, recusa));
    }
    if (const int perdidas = LinhasPerdidas(); perdidas > 0)
        Erro(QString::fromUtf8("Atenção! %1 registros lidos da origem não foram gravados no destino.").arg(perdidas));
    for (int i = 0; i < ctQuantasContagens; ++i)
        if (Contagens[size_t(i)] > 0) Erro(QString::fromUtf8(TextosContagens[i]).replace(QStringLiteral("%d"), QString::number(Contagens[size_t(i)])));
    // Two times of day apart: a run past midnight counts the next day's part.
    qint64 ms = HoraInicio.msecsTo(HoraFim);
    if (ms < 0) ms += 24 * 3600 * 1000;
    Erro(QString::fromUtf8("Tempo Total da última tentativa:") + Duracao(ms));
}

void TDatabaseMigrator::ExecutarPasso(
    const QString& Controle, const std::function<void(IConnectionSession& Origem, IConnectionSession& Destino)>& Corpo) {
    if (TabelaJaMigrada(Controle)) return;
    // What the step wrote goes with its rollback: the report then says so.
    std::vector<int> gravadas;
    for (const TRelatorioTabela& r : Relatorio) gravadas.push_back(r.Gravadas);
    IConnectionSessionPtr destino = ConexaoDestino.NovaSessao();
    IConnectionSessionPtr origem = ConexaoOrigem.NovaSessao();
    destino->StartTransactionComParametros(ParametrosTransacao);
    origem->StartTransaction();
    FLinhaRecusada.clear();
    const QString anterior = std::exchange(FPassoAtual, Controle);
    const auto restaurar = qScopeGuard([&] { FPassoAtual = anterior; });
    try {
        Corpo(*origem, *destino);
        destino->Commit();
        RegistrarTabelaMigrada(Controle);
        origem->Commit();
    } catch (Exception& e) {
        for (size_t i = 0; i < Relatorio.size(); ++i) Relatorio[i].Gravadas = i < gravadas.size() ? gravadas[i] : 0;
        for (IConnectionSession* s : {destino.get(), origem.get()}) {
            try {
                if (s->GetTransaction().InTransaction()) s->Rollback();
            } catch (...) {
            }
        }
        if (!dynamic_cast<EAbort*>(&e))
            e.SetMessage(QString::fromUtf8("Migração de %1 interrompida%2: %3")
                             .arg(Controle, FLinhaRecusada.isEmpty() ? QString() : QStringLiteral(" no ") + FLinhaRecusada,
                                  e.Message()));
        throw;
    }
}

int TDatabaseMigrator::CopiarLinhas(IConnectionSession& Origem, IConnectionSession& Destino, const TPassada& P) {
    auto alvo = Comando(Destino, P.Destino);
    alvo->Prepare();
    int total = 0;
    {
        QStringList conta{QStringLiteral("select count(*) from (")};
        conta << P.Origem << QStringLiteral(")");
        auto q = Comando(Origem, conta);
        q->ExecQuery();
        total = q->Fields()[0].Value().toInt();
    }
    auto fonte = Comando(Origem, P.Origem);
    fonte->ExecQuery();
    InicioPasso = ToQDateTime(Now());
    // The step's time from a monotonic clock: the time of day, read per row,
    // would look up the time zone each time.
    QElapsedTimer desdeInicio, medida;
    desdeInicio.start();
    medida.start();
    // Each target parameter and the source column of its name (-1: none).
    std::vector<int> deOnde;
    TParams& params = alvo->Params();
    const QLocale local(QLocale::Portuguese, QLocale::Brazil);
    // A step that writes rows of another step's table (a link written back
    // into the notes) is reported apart, by its own name.
    QString tabela = TabelaEscrita(P.Destino);
    if (tabela.isEmpty())
        tabela = FPassoAtual.isEmpty() ? P.Progresso : FPassoAtual;
    else if (!FPassoAtual.isEmpty() && FPassoAtual != tabela)
        tabela = FPassoAtual + u'/' + tabela;
    const size_t relatorio = size_t(&RelatorioDe(tabela) - Relatorio.data());
    int linha = 1;
    try {
        for (; !fonte->Eof(); fonte->Next(), ++linha) {
            ++Relatorio[relatorio].Lidas;
            const TParams& campos = fonte->Fields();
            if (deOnde.empty()) {
                for (int i = 0; i < params.Count(); ++i) {
                    int j = campos.Count() - 1;
                    while (j >= 0 && campos[j].Name().compare(params[i].Name(), Qt::CaseInsensitive) != 0) --j;
                    if (j < 0 && !P.Mapear)
                        throw EInvalidOperation(
                            QString::fromUtf8("A coluna %1 não existe na origem.").arg(params[i].Name()));
                    deOnde.push_back(j);
                }
            }
            for (int i = 0; i < params.Count(); ++i)
                if (deOnde[size_t(i)] >= 0) params[i].SetValue(campos[deOnde[size_t(i)]].Value());
            if (P.Mapear) P.Mapear(*fonte, params);
            alvo->ExecQuery();
            ++Relatorio[relatorio].Gravadas;
            TempoPasso = desdeInicio.elapsed();
            if (P.Intervalo <= 0) {
                Mensagem(QStringLiteral("%1: %2/%3").arg(P.Progresso).arg(linha).arg(total));
            } else if (linha % P.Intervalo == 0) {
                const qint64 ms = std::max<qint64>(medida.restart(), 1);
                Mensagem(QStringLiteral("%1: %2/%3 (%4 Registros/s)")
                             .arg(P.Progresso)
                             .arg(linha)
                             .arg(total)
                             .arg(local.toString(P.Intervalo * 1000.0 / double(ms), 'f', 2)));
            }
            if (P.TestaCancelamento && CancelamentoSolicitado) Abort();
        }
    } catch (const EAbort&) {
        throw;
    } catch (const Exception& e) {
        // The refused row by its number and its key.
        QStringList chave;
        for (const QString& c : ColunasChave(P.Destino))
            if (TParam* p = params.FindParam(c)) chave << c + u'=' + p->Value().toString();
        FLinhaRecusada = QStringLiteral("registro %1").arg(linha);
        if (!chave.isEmpty()) FLinhaRecusada += QStringLiteral(" (") + chave.join(QStringLiteral(", ")) + u')';
        Relatorio[relatorio].Recusadas << FLinhaRecusada + QStringLiteral(": ") + e.Message();
        throw;
    }
    return linha - 1;
}

void TDatabaseMigrator::CopiarTabela(const TPassoTabela& P) {
    // Triggers are switched in a session of their own, committed at once:
    // the engine applies a trigger's state only to later transactions.
    const auto triggers = [&](bool Ativas) {
        Mensagem(P.Texto + (Ativas ? QStringLiteral(": reativando as triggers...")
                                   : QStringLiteral(": desativando as triggers...")));
        IConnectionSessionPtr ddl = ConexaoDestino.NovaSessao();
        ddl->StartTransactionComParametros(ParametrosTransacao);
        NaSessao(*ddl, [&] {
            for (const QString& t : P.TriggersDesligadas)
                Rodar(*ddl, {QStringLiteral("alter trigger ") + t +
                             (Ativas ? QStringLiteral(" active") : QStringLiteral(" inactive"))});
        });
    };
    ExecutarPasso(P.Controle, [&](IConnectionSession& Origem, IConnectionSession& Destino) {
        Mensagem(P.Texto);
        TPassada passada = P;
        if (passada.Progresso.isEmpty()) passada.Progresso = P.Texto;
        if (P.TriggersDesligadas.isEmpty()) {
            const int n = CopiarLinhas(Origem, Destino, passada);
            if (P.Contagem != ctNenhuma) Contagens[size_t(P.Contagem)] = n;
            return;
        }
        triggers(false);
        try {
            const int n = CopiarLinhas(Origem, Destino, passada);
            if (P.Contagem != ctNenhuma) Contagens[size_t(P.Contagem)] = n;
        } catch (...) {
            if (P.ReligarNaFalha) {
                try {
                    triggers(true);
                } catch (...) {
                }
            }
            throw;
        }
        triggers(true);
    });
}

void TDatabaseMigrator::AjustarSaldosContas() {
    IConnectionSessionPtr s = ConexaoDestino.NovaSessao();
    s->StartTransactionComParametros(ParametrosTransacao);
    NaSessao(*s, [&] {
        // A customer's or supplier's account is kept per company: each sums
        // its own company's open titles (one without a company, all of them).
        Mensagem(QStringLiteral("Ajustando as contas vinculadas..."));
        Mensagem(QStringLiteral("Ajustando contas de clientes..."));
        auto clientes = Comando(
            *s, {QStringLiteral("update contas c set c.saldo = (select coalesce(sum(cr.valor_nominal), 0) from "
                                "contasreceber cr where (cr.status = 'A') and (cr.cliente_id = c.cliente_id) and "
                                "(cr.acodempresa = coalesce(c.acodempresa, cr.acodempresa))) where "
                                "c.cliente_id is not null")});
        clientes->ExecQuery();
        Mensagem(QStringLiteral("Ajustando contas de fornecedores..."));
        auto fornecedores = Comando(
            *s, {QStringLiteral("update contas c set c.saldo = (select coalesce(sum(cp.valor_nominal), 0) from "
                                "contaspagar cp where (cp.status = 'A') and (cp.fornecedor_id = c.fornecedor_id) and "
                                "(cp.acodempresa = coalesce(c.acodempresa, cp.acodempresa))) "
                                "where c.fornecedor_id is not null")});
        fornecedores->ExecQuery();
        Mensagem(QStringLiteral("Registros processados: Clientes = %1, Fornecedores = %2")
                     .arg(clientes->RowsAffected())
                     .arg(fornecedores->RowsAffected()));
    });
}

void TDatabaseMigrator::GerarInventario() {
    IConnectionSessionPtr s = ConexaoDestino.NovaSessao();
    s->StartTransactionComParametros(ParametrosTransacao);
    NaSessao(*s, [&] {
        // Every company of the target: the source may have brought several.
        auto empresas = Comando(*s, {QStringLiteral("select acodemp from cademp order by acodemp")});
        empresas->ExecQuery();
        QStringList codigos;
        for (; !empresas->Eof(); empresas->Next()) codigos << empresas->Fields()[0].Value().toString().trimmed();
        for (const QString& e : codigos) TGeradorInventarios(*s, e).GerarInventarioAutomatico();
    });
}

void TDatabaseMigrator::AtualizarPermissoes() {
    ExecutarPasso(QStringLiteral("PERMISSOES"), [&](IConnectionSession&, IConnectionSession& Destino) {
        Mensagem(QString::fromUtf8("Atualizando as permissões..."));
        Rodar(Destino, {QStringLiteral("merge into tabperm d"),
                        QStringLiteral("using (select p.acodprograma, u.acodusuario, 'F' lacessar from cadprog p, "
                                       "usuarios u) s"),
                        QStringLiteral("on (d.acodprograma = s.acodprograma and d.acodusuario = s.acodusuario)"),
                        QStringLiteral("when not matched then insert (acodprograma, acodusuario, lacessar) values "
                                       "(s.acodprograma, s.acodusuario, s.lacessar)")});
    });
}

void TDatabaseMigrator::LerVersaoOrigem() {
    IConnectionSessionPtr s = ConexaoOrigem.NovaSessao();
    s->StartTransaction();
    VersaoOrigem = NaSessao(*s, [&] {
        // One settings row per company: the first that carries a version, in
        // the companies' order, not whichever the engine returns first.
        auto q = Comando(*s, {QStringLiteral("select ver_major, ver_minor from tabparam where ver_major is not null "
                                             "order by acodempresa")});
        q->ExecQuery();
        return q->Eof() ? 0 : q->Fields()[0].Value().toInt() * 1000 + q->Fields()[1].Value().toInt();
    });
}

void TDatabaseMigrator::Executar() {
    HoraInicio = ToQDateTime(Now()).time();
    RegistrarTabelaMigrada(QStringLiteral("DATA/HORA INICIO: ") +
                           ToQDate(Date()).toString(QStringLiteral("dd/MM/yyyy")));
    ZerarContadores();
    ListarOrigem();
    if (!AnalisarBancoOrigem())
        throw Exception(QString::fromUtf8("Foram encontrados alguns erros na analise do banco de dados de origem. "
                                       "Verifique o grid de mensagens para solucioná-los"));
    CancelamentoSolicitado = false;
    Executando = true;
    const auto encerrar = [this] {
        RegistrarTabelaMigrada(QStringLiteral("DATA/HORA FINAL :") +
                               ToQDate(Date()).toString(QStringLiteral("dd/MM/yyyy")));
        HoraFim = ToQDateTime(Now()).time();
        ExibirTotais();
        if (FImportarEstoque)
            Mensagem(QString::fromUtf8("Atenção! verificar a necessidade de corrigir os reservados dos Pedidos/OSs"));
        Executando = false;
    };
    try {
        LerVersaoOrigem();
        if (VersaoOrigem < 6109) {
            Erro(QString::fromUtf8("O banco de dados de origem precisa ser atualizado para versão 6.109 antes de "
                                   "iniciar a migração."));
            Abort();
        }
        if (FImportarEstoque && (!FZerarEstoqueNegativo || !FContinuarComEstoqueReservado)) Abort();
        for (const TPasso& p : Passos)
            if (!p.Condicao || p.Condicao(*this)) p.Executar();
    } catch (...) {
        try {
            encerrar();
        } catch (...) {
        }
        throw;
    }
    encerrar();
    // A step that left rows behind without failing still fails the run: the
    // shop must not take a partial copy for a finished one.
    if (const int perdidas = LinhasPerdidas(); perdidas > 0)
        throw Exception(QString::fromUtf8("A migração não gravou %1 dos registros lidos da origem. Verifique o grid de "
                                          "mensagens.")
                            .arg(perdidas));
}

void TDatabaseMigrator::MontarPassos() {
    using M = TDatabaseMigrator;
    const auto sempre = std::function<bool(const M&)>();
    const auto documentos = [](const M& m) { return m.FImportarDocumentosFiscais; };
    Passos = {
        {"ImportarEmpresas", sempre, {}},
        {"ImportarContabilistas", [](const M& m) { return m.VersaoOrigem > 6109; }, {}},
        {"ImportarParametros", sempre, {}},
        {"ImportarAliquotas", sempre, {}},
        {"ImportarECFs", sempre, {}},
        {"ImportarEstacoes", sempre, {}},
        {"ImportarFormasPgto", sempre, {}},
        {"ImportarUsuarios", sempre, {}},
        {"ImportarClasses", sempre, {}},
        {"ImportarSubclasses", sempre, {}},
        {"ImportarCategorias", sempre, {}},
        {"ImportarFornecedores", sempre, {}},
        {"ImportarVendedores", sempre, {}},
        {"ImportarPrazos", sempre, {}},
        {"ImportarPerfisPgto", sempre, {}},
        {"ImportarUFs", sempre, {}},
        {"ImportarClientes", sempre, {}},
        {"ImportarMecanicos", sempre, {}},
        {"ImportarTiposVeiculos", sempre, {}},
        {"ImportarVeiculos", sempre, {}},
        {"ImportarSituacoes", sempre, {}},
        {"ImportarContas", sempre, {}},
        {"ImportarUnidadesMedida", sempre, {}},
        {"ImportarProdutos", sempre, {}},
        {"ImportarProdutosFornecedores", sempre, {}},
        {"ImportarOrcamentosModelos", sempre, {}},
        {"ImportarOrcamentosModelosItens", sempre, {}},
        {"ImportarEstoqueProdutos", [](const M& m) { return m.FImportarEstoque; }, {}},
        {"InicializarEstoqueProdutos", [](const M& m) { return !m.FImportarEstoque; }, {}},
        {"ImportarECFRZ", documentos, {}},
        {"ImportarOperacoes", documentos, {}},
        {"ImportarTiposNota", documentos, {}},
        {"ImportarTiposNotaCFOPs", documentos, {}},
        {"ImportarNotas", documentos, {}},
        {"ImportarNotasItens", documentos, {}},
        {"ImportarNotasPgtos", documentos, {}},
        {"ImportarNotasCheques", documentos, {}},
        {"ImportarPedidos", documentos, {}},
        {"ImportarItensPedido", documentos, {}},
        {"ImportarPedidosCheques", documentos, {}},
        {"ImportarPedidosPgtos", documentos, {}},
        {"ImportarPedidosUnificados", documentos, {}},
        {"ImportarPedidosHist", documentos, {}},
        {"LigarPedidosNotas", documentos, {}},
        {"LigarCuponsNotas", documentos, {}},
        {"MigrarContasReceber", [](const M& m) { return m.FImportarContasReceber; }, {}},
        {"MigrarContasPagar", [](const M& m) { return m.FImportarContasPagar; }, {}},
        {"AjustarSaldosContas", [](const M& m) { return m.FImportarContasReceber || m.FImportarContasPagar; },
         [this] { AjustarSaldosContas(); }},
        {"ImportarUltimosNumeros", sempre, {}},
        {"ImportarUltimosNumerosNFe", sempre, {}},
        {"AjustarGeradores", sempre, {}},
        {"GerarInventario", sempre, [this] { GerarInventario(); }},
        {"AtualizarPermissoes", sempre, [this] { AtualizarPermissoes(); }},
    };
    RegistrarPassosEstoque();
    RegistrarPassosBasicos();
    RegistrarPassosUsuarios();
    RegistrarPassosPessoas();
    RegistrarPassosProdutos();
    RegistrarPassosConfiguracao();
    RegistrarPassosNotas();
    RegistrarPassosPedidos();
}

void TDatabaseMigrator::Ligar(const char* Operacao, std::function<void()> Executar) {
    for (TPasso& p : Passos)
        if (qstrcmp(p.Operacao, Operacao) == 0) {
            p.Executar = std::move(Executar);
            return;
        }
    throw EInvalidOperation(QStringLiteral("Passo desconhecido: %1").arg(QLatin1String(Operacao)));
}
