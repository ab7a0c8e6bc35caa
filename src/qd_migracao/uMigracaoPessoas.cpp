// Suppliers and customers; mechanics, vehicle types, vehicles and
// situations. Links from one row to another (a supplier's representative, a
// customer's parent, the customer a supplier stands for) are written empty by
// the main pass and restored by passes of their own, so the order of the
// source rows never matters.
#include "uDatabaseMigration.h"
#include "uMigracaoComum.h"

#include <DB.h>
#include <IBSQL.h>
#include <SysUtils.h>
#include <System.h>
#include <Variants.h>
#include <dmEmpresas.h>
#include <uAppCoreString.h>
#include <uAppCoreValores.h>
#include <uEmpresaAtual.h>
#include <uUtilidades.h>

#include <QRegularExpression>

#include <initializer_list>

using namespace Migracao;

namespace MigracaoPessoas_impl {

const QString Estados =
    QStringLiteral("AC,AL,AP,AM,BA,CE,DF,ES,GO,MA,MT,MS,MG,PA,PB,PR,PE,PI,RJ,RN,RS,RO,RR,SC,SP,SE,TO");

// A supplier's state: the trimmed text when the list holds it (a single
// letter of the list passes as it is), else the company's; upper-cased.
// An empty text is found nowhere, so a blank state is the company's.
QString UFFornecedor(const QVariant& Origem) {
    const QString uf = VarToStr(Origem).trimmed();
    return (!uf.isEmpty() && Estados.contains(uf) ? uf : UFEmpresaAtual()).toUpper();
}

// A customer's or mechanic's state: its letters alone, when they are two and
// a code of the list ("S.P." is SP; "sp" is not found); else the company's.
QString UFLetras(const QVariant& Origem) {
    static const QString letras = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
    const QString uf = TString::FilterChars(VarToStr(Origem), letras, true).trimmed();
    return uf.size() == 2 && Estados.contains(uf) ? uf.toUpper() : UFEmpresaAtual();
}

// The observation trimmed by the source query, whole: our column holds any
// length, so a long observation keeps its end. Text, or Null when blank.
void Observacoes(const TIBSQL& Linha, TParam& Destino) {
    const QString texto = VarToStr(Linha.FieldByName(QStringLiteral("observacoes_memo")).Value());
    if (texto.trimmed().isEmpty())
        Destino.Clear();
    else
        Destino.SetAsString(texto);
}


// The source column, or Padrao when it is Null.
QVariant ColunaOu(const TIBSQL& Linha, const char* Nome, const QVariant& Padrao) {
    return ValorOuPadrao(Linha.FieldByName(QLatin1String(Nome)), Padrao);
}

TParam& Parametro(TParams& Destino, const char* Nome) { return Destino.ParamByName(QLatin1String(Nome)); }


void Textos(const TIBSQL& Linha, TParams& Destino, std::initializer_list<const char*> Nomes) {
    for (const char* n : Nomes) Parametro(Destino, n).SetAsString(VarToStr(Campo(Linha, n)));
}

// The source column as text, Padrao when it is Null.
void TextoOu(const TIBSQL& Linha, TParams& Destino, const char* Nome, const QString& Padrao) {
    Parametro(Destino, Nome).SetAsString(VarToStr(ColunaOu(Linha, Nome, Padrao)));
}

// Each of Nomes from its source column, its Null replaced by Padrao.
void Padroes(const TIBSQL& Linha, TParams& Destino, std::initializer_list<const char*> Nomes, const QVariant& Padrao) {
    for (const char* n : Nomes) Parametro(Destino, n).SetValue(ColunaOu(Linha, n, Padrao));
}

// A pass of Progresso reading Origem and writing with Destino.
TPassada Passada(const QString& Progresso, const QString& Origem, const QStringList& Destino, int Intervalo = 0) {
    TPassada p;
    p.Progresso = Progresso;
    p.Origem = {Origem};
    p.Destino = Destino;
    p.Intervalo = Intervalo;
    return p;
}

// The pass that restores a link written empty by the main pass: Coluna of
// every source row of Tabela that has one, by the row's key.
TPassada Ligacao(const QString& Progresso, const QString& Tabela, const QString& Coluna, const QString& Chave) {
    return Passada(Progresso,
                   QStringLiteral("select * from %1 where %2 is not null order by %3").arg(Tabela, Coluna, Chave),
                   {QStringLiteral("update %1 set ").arg(Tabela), QStringLiteral(" %1 = :%1").arg(Coluna),
                    QStringLiteral("where %1 = :%1").arg(Chave)});
}

// Raises what Trabalho raised, telling the grid first when it was the
// operator who stopped it.
template <typename F>
void AvisandoCancelamento(TDatabaseMigrator& M, F&& Trabalho) {
    try {
        Trabalho();
    } catch (...) {
        if (M.CancelamentoSolicitado) M.Mensagem(QString::fromUtf8("Operação cancelada pelo usuário"));
        throw;
    }
}

// The customers' after-update trigger, switched in a session of its own and
// committed at once. Our customers have no such trigger; a target that has
// it (a database the program did not create) gets it switched all the same.
void TriggerClientes(TDatabaseMigrator& M, bool Ativa) {
    M.Mensagem(Ativa ? QStringLiteral("Importando clientes...: reativando as triggers...")
                     : QStringLiteral("Importando clientes...: desativando as triggers..."));
    IConnectionSessionPtr s = M.ConexaoDestino.NovaSessao();
    s->StartTransactionComParametros(ParametrosTransacao);
    NaSessao(*s, [&] {
        if (TemLinha(*s, QStringLiteral("select 1 from rdb$triggers where rdb$trigger_name = 'CLIENTE_AU0'")))
            Rodar(*s, {QStringLiteral("alter trigger cliente_au0 ") +
                       (Ativa ? QStringLiteral("active") : QStringLiteral("inactive"))});
    });
}

// The workshop's registries: one pass, no opening message and no summary line.
void PassoOficina(TDatabaseMigrator& M, const QString& Controle, const TPassada& P) {
    M.ExecutarPasso(Controle, [&](IConnectionSession& Origem, IConnectionSession& Destino) {
        AvisandoCancelamento(M, [&] { M.CopiarLinhas(Origem, Destino, P); });
    });
}

}  // namespace MigracaoPessoas_impl

using namespace MigracaoPessoas_impl;

void TDatabaseMigrator::RegistrarPassosPessoas() {
    Ligar("ImportarFornecedores", [this] { ImportarFornecedores(); });
    Ligar("ImportarClientes", [this] { ImportarClientes(); });
    Ligar("ImportarMecanicos", [this] { ImportarMecanicos(); });
    Ligar("ImportarTiposVeiculos", [this] { ImportarTiposVeiculos(); });
    Ligar("ImportarVeiculos", [this] { ImportarVeiculos(); });
    Ligar("ImportarSituacoes", [this] { ImportarSituacoes(); });
}

void TDatabaseMigrator::ImportarFornecedores() {
    const QString texto = QStringLiteral("Importando fornecedores...");
    ExecutarPasso(QStringLiteral("FORNECEDOR"), [&](IConnectionSession& Origem, IConnectionSession& Destino) {
        Mensagem(texto);
        // One moment for every row: when the migration registered them.
        const TDateTime agora = Now();
        // The older attachment_id has no column here: it is left out.
        TPassada principal = Passada(
            texto,
            QStringLiteral("select trim(f.observacoes) as observacoes_memo, f.* from "
                           "fornecedor f order by f.acodfornecedor"),
            Upsert(
                QStringLiteral("update or insert into fornecedor"),
                {QStringLiteral("(acodfornecedor, arazaosocial, afantasia, aendereco, acidade, abairro, auf, acep,"),
                 QStringLiteral("afone, aemail, asite, acontato, atipo, acgc, acgf, acpf, arg, acodbanco, aagencia,"),
                 QStringLiteral("aconta, afax, acelular, acargo, aassunto, dultcontato, atipocadastro, prz_entrg,"),
                 QStringLiteral("acodempresa, representante_id, observacoes, ncomissao_varejo, ncomissao_atacado,"),
                 QStringLiteral("cliente_id, nnumero, email_nfe, cod_municipio,"),
                 QStringLiteral("is_contrbicms, crt, cod_pais, doc_estrangeiro, inscr_suframa, ind_ie,"),
                 QStringLiteral("usuario_cotacao, senha_cotacao, dcadastro, whatsapp, instagram,"),
                 QStringLiteral("facebook, twitter, dias_atualizacao_precos, linativo)")},
                QStringLiteral("matching (acodfornecedor)")),
            10);
        principal.Mapear = [agora](const TIBSQL& L, TParams& D) {
            Parametro(D, "auf").SetAsString(UFFornecedor(Campo(L, "auf")));
            Textos(L, D,
                   {"acep", "afone", "aemail", "asite", "acontato", "acgc", "acgf", "acpf", "arg", "email_nfe",
                    "cod_municipio", "is_contrbicms"});
            TextoOu(L, D, "atipo", QStringLiteral("J"));
            TextoOu(L, D, "atipocadastro", QStringLiteral("F"));
            Padroes(L, D, {"prz_entrg"}, 1);
            Padroes(L, D, {"acodempresa"}, QStringLiteral("1"));
            Observacoes(L, Parametro(D, "observacoes"));
            for (const char* n : {"ncomissao_varejo", "ncomissao_atacado"})
                Parametro(D, n).SetAsFloat(VarToFloat(ColunaOu(L, n, 0.0)));
            Padroes(L, D, {"nnumero"}, 0);
            Nulos(D, {"representante_id", "cliente_id", "doc_estrangeiro", "inscr_suframa", "usuario_cotacao",
                      "senha_cotacao", "whatsapp", "instagram", "facebook", "twitter"});
            Parametro(D, "crt").SetAsString(QStringLiteral("3"));
            Parametro(D, "cod_pais").SetAsString(QStringLiteral("1058"));
            Parametro(D, "ind_ie").SetAsString(QStringLiteral("1"));
            Parametro(D, "dcadastro").SetAsDateTime(agora);
            Parametro(D, "dias_atualizacao_precos").SetAsInteger(0);
            Parametro(D, "linativo").SetAsString(QStringLiteral("F"));
        };
        const int n = CopiarLinhas(Origem, Destino, principal);

        CopiarLinhas(Origem, Destino,
                     Ligacao(QStringLiteral("Importando fornecedores... (atualizando representantes)"),
                             QStringLiteral("fornecedor"), QStringLiteral("representante_id"),
                             QStringLiteral("acodfornecedor")));
        CopiarLinhas(Origem, Destino,
                     Passada(QStringLiteral("Importando fornecedores_classes..."),
                             QStringLiteral("select * from fornecedores_classes order by id"),
                             Upsert(QStringLiteral("update or insert into fornecedores_classes "),
                                    {QStringLiteral("(id, fornecedor_id, classe_id, subclasse_id)")},
                                    QStringLiteral("matching (id)"))));
        // Counted once every pass went through: a step rolled back counts nothing.
        Contagens[ctFornecedores] = n;
    });
}

void TDatabaseMigrator::ImportarClientes() {
    const QString texto = QStringLiteral("Importando clientes...");
    ExecutarPasso(QStringLiteral("CLIENTE"), [&](IConnectionSession& Origem, IConnectionSession& Destino) {
        AvisandoCancelamento(*this, [&] {
            TriggerClientes(*this, false);
            int n = 0;
            try {
                // The older bairro_id and attachment_id have no column here: left out.
                TPassada principal = Passada(
                    texto,
                    QStringLiteral("select trim(c.observacoes) as observacoes_memo, c.* "
                                   "from cliente c order by c.acodcliente"),
                    Upsert(
                        QStringLiteral("update or insert into cliente"),
                        {QStringLiteral("(acodcliente, anome, aapelido, aendereco, acidade, abairro, auf, acep, afone, "
                                        "aendereco2,"),
                         QStringLiteral(" abairro2, acidade2, auf2, acep2, aemail, asite, acontato, atipo, acgc, acgf, "
                                        "acpf, arg,"),
                         QStringLiteral(" nvalorultcompra, ddataultimacompra, acartao, ddatavencimento, acodbanco, "
                                        "aagencia,"),
                         QStringLiteral(" aconta, acargo, dcadastro, afax, acelular, observacoes, anomemae,"),
                         QStringLiteral(" areferencias, anaturalidade, dnascimento, nrendimentos, "),
                         QStringLiteral(" nlimitecredito, vendedor_id, acodempresa, lorgao_pub, inscr_suframa,"),
                         QStringLiteral(" dvalid_inscr_suframa, prazo_id, parent_id, tipo_cadastro, nsaldo, "
                                        "transportadora_id,"),
                         QStringLiteral(" classe_abc, ndescconv, lcliente_matriz, linativo, dia_pgto, pagamento, "
                                        "conta_credito_id,"),
                         QStringLiteral(" nnumero, nnumero2, email_nfe, sempre_destaca_imposto,"),
                         QStringLiteral(" substituido_tributario, cod_municipio, cod_municipio2, perfil_pgto_id, "
                                        "cod_pais,"),
                         QStringLiteral(" cod_pais2, aponto_referencia, aponto_referencia2, md5,"),
                         QStringLiteral(" bloqueado, crt, grupo_id, doc_estrangeiro, conta_cliente_id,"),
                         QStringLiteral(" contribuinte_ipi, ind_ie, chave_requisicao_vfpe,"),
                         QStringLiteral(" perc_taxa_deb, perc_taxa_cred, perc_taxa_parc, conta_adm_cartao_id, "
                                        "agente_cobranca_id,"),
                         QStringLiteral(" rota_id, whatsapp, instagram, facebook, twitter, forma_tratamento,"),
                         QStringLiteral(
                             " sexo, corretor_id, perc_acrescimo, qtde_dias_ger_cr_adm, antecip_cr_auto_adm, "
                             "tipo_parcelamento)")},
                        QStringLiteral("matching (acodcliente)")),
                    10);
                principal.Mapear = [](const TIBSQL& L, TParams& D) {
                    Parametro(D, "auf").SetAsString(UFLetras(Campo(L, "auf")));
                    Parametro(D, "auf2").SetAsString(UFLetras(Campo(L, "auf2")));
                    Padroes(L, D, {"atipo"}, QStringLiteral("F"));
                    Padroes(L, D, {"nvalorultcompra", "nrendimentos", "nnumero", "nnumero2"}, 0);
                    Padroes(L, D, {"nlimitecredito", "nsaldo"}, 0.0);
                    Observacoes(L, Parametro(D, "observacoes"));
                    Padroes(L, D,
                            {"lorgao_pub", "lcliente_matriz", "linativo", "sempre_destaca_imposto",
                             "substituido_tributario"},
                            QStringLiteral("F"));
                    Padroes(L, D, {"dia_pgto"}, 5);
                    Padroes(L, D, {"cod_pais", "cod_pais2"}, QStringLiteral("1058"));
                    // The same digest the customers' registry keeps of these three.
                    Parametro(D, "md5").SetAsString(
                        TCryptService::MD5(QLatin1String(PrefixoAssinatura) + VarToStr(Campo(L, "anome")) +
                                           VarToStr(Campo(L, "acgc")) + VarToStr(Campo(L, "acgf"))));
                    Nulos(D,
                          {"parent_id", "conta_credito_id", "grupo_id", "doc_estrangeiro", "conta_cliente_id",
                           "chave_requisicao_vfpe", "conta_adm_cartao_id", "agente_cobranca_id", "rota_id", "whatsapp",
                           "instagram", "facebook", "twitter", "forma_tratamento", "sexo", "corretor_id"});
                    for (const char* n : {"bloqueado", "contribuinte_ipi", "antecip_cr_auto_adm"})
                        Parametro(D, n).SetAsString(QStringLiteral("F"));
                    Parametro(D, "crt").SetAsString(QStringLiteral("3"));
                    Parametro(D, "ind_ie").SetAsString(QStringLiteral("1"));
                    for (const char* n : {"perc_taxa_deb", "perc_taxa_cred", "perc_taxa_parc", "perc_acrescimo"})
                        Parametro(D, n).SetAsInteger(0);
                    Parametro(D, "qtde_dias_ger_cr_adm").SetAsInteger(30);
                    Parametro(D, "tipo_parcelamento").SetAsString(QStringLiteral("S"));
                };
                n = CopiarLinhas(Origem, Destino, principal);

                CopiarLinhas(
                    Origem, Destino,
                    Ligacao(QString::fromUtf8("Importando clientes... (atualizando convênios)"),
                            QStringLiteral("cliente"), QStringLiteral("parent_id"), QStringLiteral("acodcliente")));
                CopiarLinhas(Origem, Destino,
                             Ligacao(QStringLiteral("Importando clientes... (ligando ao fornecedor)"),
                                     QStringLiteral("fornecedor"), QStringLiteral("cliente_id"),
                                     QStringLiteral("acodfornecedor")));
            } catch (...) {
                // Back on before the rows are rolled back; the first error is
                // the one to tell.
                try {
                    TriggerClientes(*this, true);
                } catch (...) {
                }
                throw;
            }
            TriggerClientes(*this, true);
            Contagens[ctClientes] = n;
        });
    });
}

void TDatabaseMigrator::ImportarMecanicos() {
    TPassada p = Passada(
        QStringLiteral("Importando mecanicos..."),
        QStringLiteral("select m.*, trim(m.observacoes) observacoes_memo from mecanicos m"),
        {QStringLiteral("update or insert into mecanicos  (acodmecanico, anome, aapelido, aendereco, acidade, abairro, "
                        "auf, acep, afone,   atipo, acodempresa, inativo, ncomissao, acpf, observacoes) values  "
                        "(:acodmecanico, :anome, :aapelido, :aendereco, :acidade, :abairro, :auf, :acep, :afone,   "
                        ":atipo, :acodempresa, :inativo, :ncomissao, :acpf, :observacoes) matching (acodmecanico) ")});
    p.Mapear = [](const TIBSQL& L, TParams& D) {
        Parametro(D, "auf").SetAsString(UFLetras(Campo(L, "auf")));
        Padroes(L, D, {"inativo"}, QStringLiteral("F"));
        Padroes(L, D, {"ncomissao"}, 0.0);
        Observacoes(L, Parametro(D, "observacoes"));
    };
    PassoOficina(*this, QStringLiteral("MECANICOS"), p);
}

void TDatabaseMigrator::ImportarTiposVeiculos() {
    PassoOficina(
        *this, QStringLiteral("VEICULOS_TIPOS"),
        Passada(QStringLiteral("Importando tipos de veiculos..."), QStringLiteral("select * from veiculos_tipos"),
                {QStringLiteral("update or insert into veiculos_tipos  (id, adescricao, fabricante_id, "
                                "observacoes) values  (:id, :adescricao, :fabricante_id, :observacoes)  "
                                "matching (id)")}));
}

void TDatabaseMigrator::ImportarVeiculos() {
    TPassada p = Passada(
        QStringLiteral("Importando veiculos..."), QStringLiteral("select * from veiculos"),
        {QStringLiteral("update or insert into veiculos  (id, tipo_id, placa, modelo, observacoes, ano, cliente_id, "
                        "descr_veiculo, num_chassi, tipo_combustivel, peso_suportado, cor) values  (:id, :tipo_id, "
                        ":placa, :modelo, :observacoes, :ano, :cliente_id, :descr_veiculo, :num_chassi, "
                        ":tipo_combustivel, :peso_suportado, :cor) matching (id)")});
    // The colour is not carried over, whatever the older row holds.
    p.Mapear = [](const TIBSQL&, TParams& D) { Parametro(D, "cor").Clear(); };
    PassoOficina(*this, QStringLiteral("VEICULOS"), p);
}

void TDatabaseMigrator::ImportarSituacoes() {
    PassoOficina(*this, QStringLiteral("SITUACOES"),
                 Passada(QStringLiteral("Importando situacoes..."), QStringLiteral("select * from situacoes"),
                         {QStringLiteral("update or insert into situacoes  (id, descricao) values  (:id, :descricao) "
                                         "matching (id)")}));
}
