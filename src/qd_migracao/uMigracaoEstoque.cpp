// The stock of the migrated products, the counters of each company and the
// generators set above every migrated key.
#include "uDatabaseMigration.h"
#include "uMigracaoComum.h"

#include <DateUtils.h>
#include <SysUtils.h>
#include <System.h>
#include <dmConfigEmpresa.h>
#include <dmUsuarios.h>
#include <uEstoque.h>

#include <QElapsedTimer>
#include <QLocale>

#include <map>
#include <utility>

using namespace Migracao;

namespace MigracaoEstoque_impl {

const QString ControleEstoque = QStringLiteral("PRODUTOS_ESTOQUE");

// The numberings of the stock movements, restarted with the emptied table.
const TDatabaseMigrator::TGeradorChave GeradoresMovimentos[] = {
    {"movestoq", "icontador", "gen_movestoq_contador"},
    {"movestoq", "id", "gen_movestoq_id"},
};

int UsuarioAtual() { return UsuarioLogado ? UsuarioLogado->GetCodigo().toInt() : 0; }


// The highest key of Tabela.Campo as an integer, 0 when the table is empty.
// A text key (product codes) is compared as the numbers it holds: as text
// "99" sorts above "100", and codes that are no number take none.
qint64 MaiorChave(IConnectionSession& Sessao, const QString& Tabela, const QString& Campo) {
    auto q = Comando(Sessao, {QStringLiteral("select max(%1) from %2").arg(Campo, Tabela)});
    q->ExecQuery();
    if (q->Eof() || Nulo(q->Fields()[0])) return 0;
    if (q->Fields()[0].Value().typeId() == QMetaType::QString) {
        q = Comando(Sessao, {QStringLiteral("select max(cast(trim(%1) as bigint)) from %2 where trim(%1) similar to "
                                            "'[0-9]{1,18}'")
                                 .arg(Campo, Tabela)});
        q->ExecQuery();
        if (q->Eof() || Nulo(q->Fields()[0])) return 0;
    }
    return q->Fields()[0].AsLargeInt();
}

qint64 ValorGerador(IConnectionSession& Sessao, const QString& Gerador) {
    auto q = Comando(Sessao, {QStringLiteral("select gen_id(%1, 0) from rdb$database").arg(Gerador)});
    q->ExecQuery();
    return q->Fields()[0].AsLargeInt();
}

void Reiniciar(IConnectionSession& Sessao, const QString& Gerador, qint64 Valor) {
    Rodar(Sessao, {QStringLiteral("alter sequence %1 restart with %2").arg(Gerador).arg(Valor)});
}

// After a stock import that did not commit: its movements are gone again but
// the numbering may stay where the import left it; each generator goes back
// above the highest key the restored movements hold.
void RestaurarGeradoresMovimentos(TConnection& Destino) {
    IConnectionSessionPtr s = Destino.NovaSessao();
    s->StartTransactionComParametros(ParametrosTransacao);
    NaSessao(*s, [&] {
        for (const auto& g : GeradoresMovimentos) {
            const QString gerador = QLatin1String(g.Gerador);
            const qint64 maior = MaiorChave(*s, QLatin1String(g.Tabela), QLatin1String(g.Campo));
            if (ValorGerador(*s, gerador) < maior) Reiniciar(*s, gerador, maior);
        }
    });
}

// The stock row of a product, company and sector, created empty when the
// target has none: the stock strategy only updates rows that exist.
void GarantirLinhaEstoque(TIBSQL& Garantir, const QString& Empresa, const QString& Produto, int Setor) {
    Garantir.ParamByName(QStringLiteral("acodempresa")).SetAsString(Empresa);
    Garantir.ParamByName(QStringLiteral("acodproduto")).SetAsString(Produto);
    Garantir.ParamByName(QStringLiteral("setor_id")).SetAsInteger(Setor);
    Garantir.ExecQuery();
}

// A flag of the settings as the settings object reads it: on when its text
// starts with T or Y.
bool Ligado(const TParam& Campo) {
    const QString v = Nulo(Campo) ? QString() : Campo.AsString().trimmed();
    return !v.isEmpty() && QStringLiteral("TtYy").contains(v[0]);
}

// Fiscal sectors whose physical twin (sector + 1000) the fiscal-and-physical
// strategy initialises along with them.
constexpr bool TemGemeo(int Setor) { return Setor < 1000 && Setor != 2 && Setor != 3; }

}  // namespace MigracaoEstoque_impl

namespace MgEstoque = MigracaoEstoque_impl;

void TDatabaseMigrator::RegistrarPassosEstoque() {
    Ligar("ImportarEstoqueProdutos", [this] { ImportarEstoqueProdutos(); });
    Ligar("InicializarEstoqueProdutos", [this] { InicializarEstoqueProdutos(); });
    Ligar("ImportarUltimosNumeros", [this] { ImportarUltimosNumeros(); });
    Ligar("ImportarUltimosNumerosNFe", [this] { ImportarUltimosNumerosNFe(); });
    Ligar("AjustarGeradores", [this] { AjustarGeradores(); });
}

void TDatabaseMigrator::ImportarEstoqueProdutos() {
    bool reiniciados = false;
    try {
        ExecutarPasso(MgEstoque::ControleEstoque, [&](IConnectionSession& Origem, IConnectionSession& Destino) {
            Mensagem(QStringLiteral("Atualizando o estoque dos produtos..."));
            Rodar(Destino, {QStringLiteral("delete from movestoq")});
            for (const auto& g : MgEstoque::GeradoresMovimentos)
                MgEstoque::Reiniciar(Destino, QLatin1String(g.Gerador), 0);
            reiniciados = true;
            const QStringList origem{QStringLiteral("select acodproduto, acodempresa, setor_id, nestoqatual, nestoqreserv"),
                                     QStringLiteral("from produtos_estoque"),
                                     QStringLiteral("order by acodempresa, acodproduto, setor_id")};
            int total = 0;
            {
                auto conta = Comando(Origem, {QStringLiteral("select count(*) from produtos_estoque")});
                conta->ExecQuery();
                total = conta->Fields()[0].AsInteger();
            }
            auto fonte = Comando(Origem, origem);
            fonte->ExecQuery();
            auto garantir = Comando(
                Destino, {QStringLiteral("merge into produtos_estoque e"),
                          QStringLiteral("using (select cast(:acodempresa as char(2)) acodempresa, cast(:acodproduto as "
                                         "varchar(14)) acodproduto, cast(:setor_id as integer) setor_id from rdb$database) s"),
                          QStringLiteral("on (e.acodempresa = s.acodempresa and e.acodproduto = s.acodproduto and "
                                         "e.setor_id = s.setor_id)"),
                          QStringLiteral("when not matched then insert (acodempresa, acodproduto, setor_id) values "
                                         "(s.acodempresa, s.acodproduto, s.setor_id)")});
            // Each company's stock under its own settings: one may keep fiscal
            // and physical stock apart while another keeps one stock. A company
            // the target has no settings row for follows the current settings.
            auto romaneio = Comando(Destino, {QStringLiteral("select permite_emissao_romaneio from tabparam where "
                                                             "acodempresa = :acodempresa")});
            std::map<QString, std::pair<IEstoquePtr, bool>> estrategias;
            const auto estrategia = [&](const QString& Empresa) -> const std::pair<IEstoquePtr, bool>& {
                auto it = estrategias.find(Empresa);
                if (it == estrategias.end()) {
                    romaneio->Close();
                    romaneio->ParamByName(QStringLiteral("acodempresa")).SetAsString(Empresa);
                    romaneio->ExecQuery();
                    const bool fiscalEFisico =
                        romaneio->Eof() ? Config->GetPermiteEmissaoRomaneio() : MgEstoque::Ligado(romaneio->Fields()[0]);
                    IEstoquePtr e = TEstoqueFactory::CriarEstrategia(&Destino.GetDatabase(), &Destino.GetTransaction(),
                                                                     true, true, fiscalEFisico);
                    it = estrategias.emplace(Empresa, std::make_pair(e, fiscalEFisico)).first;
                }
                return it->second;
            };
            const int usuario = MgEstoque::UsuarioAtual();
            const QLocale local(QLocale::Portuguese, QLocale::Brazil);
            InicioPasso = ToQDateTime(Now());
            QElapsedTimer medida;
            medida.start();
            int linha = 1;
            for (; !fonte->Eof(); fonte->Next(), ++linha) {
                const TParams& f = fonte->Fields();
                const QString produto = f[0].AsString();
                // Each company's stock on its own rows: the company the user
                // is logged into would take every company's stock, the last
                // read winning.
                const QString empresa = f[1].AsString().trimmed();
                const int setor = f[2].AsInteger();
                try {
                    double quantidade = (Nulo(f[3]) ? 0.0 : f[3].AsFloat()) +
                                        (Nulo(f[4]) ? 0.0 : f[4].AsFloat());
                    if (quantidade < 0.001) quantidade = 0;
                    const auto& [estoque, fiscalEFisico] = estrategia(empresa);
                    MgEstoque::GarantirLinhaEstoque(*garantir, empresa, produto, setor);
                    if (fiscalEFisico && MgEstoque::TemGemeo(setor))
                        MgEstoque::GarantirLinhaEstoque(*garantir, empresa, produto, setor + 1000);
                    estoque->_InicializeEstoque(produto, empresa, quantidade, Now(), setor, usuario);
                } catch (const Exception&) {
                    FLinhaRecusada = QStringLiteral("registro %1 (acodempresa=%2, acodproduto=%3, setor_id=%4)")
                                         .arg(linha)
                                         .arg(empresa, produto)
                                         .arg(setor);
                    throw;
                }
                TempoPasso = InicioPasso.msecsTo(ToQDateTime(Now()));
                if (linha % 10 == 0) {
                    const qint64 ms = std::max<qint64>(medida.restart(), 1);
                    Mensagem(QStringLiteral("Atualizando o estoque...: %1/%2 (%3 Registros/s)")
                                 .arg(linha)
                                 .arg(total)
                                 .arg(local.toString(10 * 1000.0 / double(ms), 'f', 2)));
                }
                if (CancelamentoSolicitado) Abort();
            }
        });
    } catch (...) {
        if (reiniciados) {
            try {
                MgEstoque::RestaurarGeradoresMovimentos(ConexaoDestino);
            } catch (...) {
            }
        }
        throw;
    }
}

void TDatabaseMigrator::InicializarEstoqueProdutos() {
    ExecutarPasso(MgEstoque::ControleEstoque, [&](IConnectionSession& Origem, IConnectionSession& Destino) {
        Mensagem(QStringLiteral("Atualizando o estoque dos produtos..."));
        // The initial movement of each product zeroed, under its own company
        // and sector and the user who runs the migration.
        auto movimento = Comando(
            Destino, {QStringLiteral("insert into movestoq"),
                      QStringLiteral("(dimplantacao, acodempresa, acodproduto, aobservacao, acodusuario,"),
                      QStringLiteral("  atipomov, setor_id, nqtdemov)"),
                      QStringLiteral("values (current_date, :acodempresa, :acodproduto, 'Estoque Inicial', :acodusuario,"),
                      QStringLiteral("  'I', 1, 0)")});
        const int usuario = MgEstoque::UsuarioAtual();
        TPassada p;
        p.Progresso = QStringLiteral("Atualizando o estoque...");
        p.Origem = {QStringLiteral("select acodproduto, acodempresa"), QStringLiteral("from produtos_estoque"),
                    QStringLiteral("group by acodproduto, acodempresa")};
        // Sector 1 of each product and company found in the source, created
        // when the target has no stock row for it.
        p.Destino = {QStringLiteral("update or insert into produtos_estoque (acodempresa, acodproduto, setor_id, "
                                    "nestoqatual)"),
                     QStringLiteral("values (:acodempresa, :acodproduto, :setor_id, :nestoqatual)"),
                     QStringLiteral("matching (acodempresa, acodproduto, setor_id)")};
        p.Mapear = [&](const TIBSQL&, TParams& D) {
            D.ParamByName(QStringLiteral("nestoqatual")).SetAsFloat(0);
            D.ParamByName(QStringLiteral("setor_id")).SetAsInteger(1);
            movimento->ParamByName(QStringLiteral("acodempresa")).SetValue(D.ParamByName(QStringLiteral("acodempresa")).Value());
            movimento->ParamByName(QStringLiteral("acodproduto")).SetValue(D.ParamByName(QStringLiteral("acodproduto")).Value());
            movimento->ParamByName(QStringLiteral("acodusuario")).SetAsInteger(usuario);
            movimento->ExecQuery();
        };
        CopiarLinhas(Origem, Destino, p);
    });
}

void TDatabaseMigrator::ImportarUltimosNumeros() {
    ExecutarPasso(QStringLiteral("ULTIMOS_NUMEROS"), [&](IConnectionSession& Origem, IConnectionSession& Destino) {
        Mensagem(QStringLiteral("Importando os contadores"));
        // The highest order number of a kind among the company's orders now
        // in the target.
        auto pedidos = Comando(Destino, {QStringLiteral("select coalesce(max(numero), 0) from pedidos where tipo = :tipo "
                                                        "and acodempresa = :acodempresa")});
        static const char* const porTipo[][2] = {{"C", "ult_pedido_compra"},    {"V", "ult_pedido_venda"},
                                                 {"S", "ult_pedido_os"},        {"O", "ult_pedido_orcamento"},
                                                 {"R", "ult_service_os"},       {"X", "ult_service_orcamento"}};
        TPassada p;
        p.Progresso = QStringLiteral("Importando os contadores...");
        p.Origem = {QStringLiteral("select * from ultimos_numeros"), QStringLiteral("order by acodempresa")};
        // Each company's row from the source row of that company.
        p.Destino = {
            QStringLiteral("update or insert into ultimos_numeros (acodempresa, ult_categoria, ult_classe, ult_cliente,"),
            QStringLiteral(" ult_estacao, ult_fatura, ult_form_nf, ult_fornecedor, ult_nota, ult_pedido_compra,"),
            QStringLiteral(" ult_pedido_venda, ult_pedido_os, ult_pedido_orcamento, ult_service_os, ult_service_orcamento,"),
            QStringLiteral(" ult_produto, ult_romaneio, ult_selo_fiscal, ult_setor, ult_subclasse, ult_usuario,"),
            QStringLiteral(" ult_vendedor, ult_cupom, ult_nfe, ult_num_lote, ult_ordem_producao,"),
            QStringLiteral(" ult_lote_ordem_producao, ult_prop_veiculo, ult_veiculo, ult_cond_veiculo)"),
            QStringLiteral("values (:acodempresa, :ult_categoria, :ult_classe, :ult_cliente,"),
            QStringLiteral(" :ult_estacao, :ult_fatura, :ult_form_nf, :ult_fornecedor, :ult_nota, :ult_pedido_compra,"),
            QStringLiteral(" :ult_pedido_venda, :ult_pedido_os, :ult_pedido_orcamento, :ult_service_os, :ult_service_orcamento,"),
            QStringLiteral(" :ult_produto, :ult_romaneio, :ult_selo_fiscal, :ult_setor, :ult_subclasse, :ult_usuario,"),
            QStringLiteral(" :ult_vendedor, :ult_cupom, :ult_nfe, 0, 0,"),
            QStringLiteral(" 0, 0, 0, 0)"),
            QStringLiteral("matching (acodempresa)")};
        p.Mapear = [&](const TIBSQL&, TParams& D) {
            const QVariant empresa = D.ParamByName(QStringLiteral("acodempresa")).Value();
            for (const auto& t : porTipo) {
                pedidos->Close();
                pedidos->ParamByName(QStringLiteral("tipo")).SetAsString(QLatin1String(t[0]));
                pedidos->ParamByName(QStringLiteral("acodempresa")).SetValue(empresa);
                pedidos->ExecQuery();
                D.ParamByName(QLatin1String(t[1])).SetAsInteger(pedidos->Fields()[0].AsInteger());
            }
        };
        Contagens[ctContadores] = CopiarLinhas(Origem, Destino, p);
    });
}

void TDatabaseMigrator::ImportarUltimosNumerosNFe() {
    TPassoTabela p;
    p.Controle = QStringLiteral("ULTIMOS_NUMEROS_NFE");
    p.Texto = QStringLiteral("Importando os contadores");
    p.Progresso = QStringLiteral("Importando os contadores das NF's...");
    p.Origem = {QStringLiteral("select * from ultimos_numeros_nfe"), QStringLiteral("order by ambiente, num_serie")};
    // Our table is keyed by environment and series; the older row id has no
    // column here.
    p.Destino = {QStringLiteral("update or insert into ultimos_numeros_nfe "),
                 QStringLiteral(" (ambiente, num_serie, num_nota) "), QStringLiteral("values"),
                 QStringLiteral(" (:ambiente, :num_serie, :num_nota) "), QStringLiteral("matching (ambiente, num_serie)")};
    p.Contagem = ctContadoresNFe;
    CopiarTabela(p);
}

const std::vector<TDatabaseMigrator::TGeradorChave>& TDatabaseMigrator::GeradoresAjustados() {
    // The generators of our tables, in the order of the older installation's
    // list; where our table numbers its key through a generator of another
    // name (or another column), ours.
    static const std::vector<TGeradorChave> lista = {
        {"bairro", "bairro_id", "bairro_gen"},
        {"notas_eventos", "id", "notas_eventos_idgen"},
        {"categoria", "acodcategoria", "categoriaidgen"},
        {"cidade", "id", "cidades_gen"},
        {"classes", "acodclasse", "classesidgen"},
        {"cliente", "acodcliente", "clientes_idgen"},
        {"contas", "id", "contasidgen"},
        {"contaspagar", "id", "cp_idgen"},
        {"contasreceber", "id", "cr_idgen"},
        {"cupons_desconto", "id", "gen_cupons_desconto_id"},
        {"fornecedor", "acodfornecedor", "fornecedores_idgen"},
        {"agentes_cobranca", "id", "gen_agentes_cobranca_id"},
        {"cliente_anexos", "id", "cliente_anexos_idgen"},
        {"cliente_empregador", "id", "cliente_empregador_idgen"},
        {"clientes_enderecos", "id", "clientes_enderecos_idgen"},
        {"cliente_formas_pgto", "id", "cliente_formas_pgto_idgen"},
        {"cliente_ref_comerciais", "id", "cliente_ref_comerciais_idgen"},
        {"cnae", "id", "gen_cnae_id"},
        {"conhecimento_transp", "id", "gen_conhecimento_transp_id"},
        {"conhecimento_transp_items", "id", "gen_conhecimento_transp_it_id"},
        {"contabilista", "row_id", "gen_contabilista_id"},
        {"contas_contabeis", "row_id", "gen_contas_ctb_id"},
        {"contas_contabeis_lanc", "row_id", "gen_contas_ctb_lanc_id"},
        {"contas_contabeis_trans", "row_id", "gen_contas_ctb_trans_id"},
        {"feriados", "id", "gen_feriados_id"},
        {"fornecedores_classes", "id", "gen_fornecedores_classes_id"},
        {"fornecedores_contatos", "id", "gen_fornecedores_contatos_id"},
        {"grupos_clientes", "codigo", "gen_grupos_clientes_id"},
        {"instrucoes_cobranca", "id", "gen_instrucoes_cobranca_id"},
        {"items_pedido_hist", "id", "gen_items_pedido_hist_id"},
        {"metas_venda", "id", "gen_metas_venda_id"},
        {"notas_cheques", "id", "notas_cheques_idgen"},
        {"notas_hist", "id", "notas_hist_idgen"},
        {"notas_items_di_adicoes", "id", "notas_items_di_adicoes_idgen"},
        {"notas_items_di", "id", "notas_items_di_idgen"},
        {"notas_pgtos", "id", "notas_pgtos_idgen"},
        {"pedidos_hist", "row_id", "gen_pedidos_hist_id"},
        {"pos", "id", "gen_pos_id"},
        {"produtos_fornecedor", "id", "gen_produtos_fornecedor_id"},
        {"produtos_historico", "id", "gen_produtos_historico_id"},
        {"produtos_hist_precos", "id", "gen_produtos_hist_precos_id"},
        {"produtos_unidades", "id", "produtos_unidades_idgen"},
        {"solicitacoes_troca_hist", "id", "gen_solicitacoes_troca_hist_id"},
        {"solicitacoes_troca", "id", "gen_solicitacoes_troca_id"},
        {"tabela_ibptax", "id", "gen_tabela_ibptax_id"},
        {"tabela_ibptax_items", "id", "gen_tabela_ibptax_items_id"},
        {"unidades_medida", "id", "gen_unidades_medida_id"},
        {"usuarios_cfg_notif", "id", "gen_usuarios_cfg_notif_id"},
        {"usuarios_notificacoes", "id", "gen_usuarios_notificacoes_id"},
        {"historicocontas", "id", "historicocontas_idgen"},
        {"inventarios", "id", "inventarios_idgen"},
        {"inventarios_items", "id", "inventarios_items_idgen"},
        // Order lines are numbered per order in item_id; the generator numbers the row id.
        {"itemspedido", "id", "itemspedidoidgen"},
        {"log_sys", "id", "log_sys_idgen"},
        {"mecanicos", "acodmecanico", "mecanicos_idgen"},
        {"movestoq", "icontador", "gen_movestoq_contador"},
        {"movestoq", "id", "gen_movestoq_id"},
        {"notas", "id", "notas_idgen"},
        {"notas_items", "id", "notas_items_idgen"},
        {"notas_serv_prest", "id", "gen_notas_serv_prest_id"},
        {"notas_serv_tomado", "id", "gen_notas_serv_tomado_id"},
        {"pcp_composicao", "id", "pcp_composicao_idgen"},
        {"pcp_etapas", "id", "pcp_etapas_idgen"},
        {"pcp_linhas", "id", "pcp_linhas_idgen"},
        {"pcp_mapa_producao", "id", "pcp_mapa_producao_idgen"},
        {"pcp_ordem_historico", "id", "pcp_ordem_historico_idgen"},
        {"pcp_ordem", "id", "pcp_ordem_idgen"},
        {"pcp_ordem_materiais", "id", "pcp_ordem_materiais_idgen"},
        {"pcp_ordem_recursos", "id", "pcp_ordem_recursos_idgen"},
        {"pcp_processos", "id", "pcp_processos_idgen"},
        {"pcp_recursos", "id", "pcp_recursos_idgen"},
        {"pcp_requisicoes_hist", "id", "pcp_requisicoes_hist_idgen"},
        {"pcp_requisicoes", "id", "pcp_requisicoes_idgen"},
        {"pedidos_cheques", "id", "pedidos_cheques_idgen"},
        {"pedidos", "id", "gen_pedidos_id"},
        {"pedidos_pgtos", "id", "pedidos_pgtos_idgen"},
        {"perfil_con_cp_cr", "id", "perfil_con_idgen"},
        {"perfis_pgto", "id", "perfis_pgto_idgen"},
        {"perfis_pgto_items", "id", "perfis_pgto_items_idgen"},
        {"pgtos_fixos", "id", "pgtos_fixos_idgen"},
        {"produtos_anexos", "id", "produtos_anexos_idgen"},
        {"produtos", "acodproduto", "produtos_cod_idgen"},
        {"produtos_estoque", "id", "gen_produtos_estoque_id"},
        {"produtos", "id", "produtos_idgen"},
        {"produtos_lotes", "id", "produtos_lotes_idgen"},
        {"produtos_lotes_seriais", "id", "produtos_lotes_seriais_idgen"},
        {"produtos_unidades_composicao", "id", "produtos_unidades_comp_idgen"},
        {"recbtos_fixos", "id", "recbtos_fixos_idgen"},
        {"requisicoes_hist", "id", "requisicoes_hist_idgen"},
        {"requisicoes", "id", "requisicoes_idgen"},
        {"requisicoes_items", "id", "requisicoes_items_idgen"},
        {"setores_emp", "id", "setores_empidgen"},
        {"subclasses", "acodsubclasse", "subclassesidgen"},
        {"tab_ano_mes", "id", "tab_ano_mes_idgen"},
        {"tipos_nota", "id", "tipos_nota_idgen"},
        {"usuarios", "acodusuario", "usuarios_idgen"},
        {"usuarios_remotos", "id", "usuarios_remotos_idgen"},
        {"veiculos", "id", "veiculos_idgen"},
        {"veiculos_tipos", "id", "veiculos_tipos_idgen"},
        {"vendedores", "acodvendedor", "vendedores_idgen"},
    };
    return lista;
}

void TDatabaseMigrator::AjustarGerador(IConnectionSession& Destino, const QString& Tabela, const QString& Campo,
                                       const QString& Gerador) {
    Mensagem(QStringLiteral("Atualizando o generator (") + Gerador.toUpper() + u')');
    MgEstoque::Reiniciar(Destino, Gerador, MgEstoque::MaiorChave(Destino, Tabela, Campo));
    TempoPasso = InicioPasso.msecsTo(ToQDateTime(Now()));
    if (CancelamentoSolicitado) Abort();
}

void TDatabaseMigrator::AjustarGeradores() {
    IConnectionSessionPtr destino = ConexaoDestino.NovaSessao();
    destino->StartTransactionComParametros(ParametrosTransacao);
    IConnectionSessionPtr origem = ConexaoOrigem.NovaSessao();
    origem->StartTransaction();
    InicioPasso = ToQDateTime(Now());
    try {
        for (const TGeradorChave& g : GeradoresAjustados())
            AjustarGerador(*destino, QLatin1String(g.Tabela), QLatin1String(g.Campo), QLatin1String(g.Gerador));
        destino->Commit();
        origem->Commit();
    } catch (...) {
        for (IConnectionSession* s : {destino.get(), origem.get()}) {
            try {
                if (s->GetTransaction().InTransaction()) s->Rollback();
            } catch (...) {
            }
        }
        throw;
    }
}
