// The system configuration; CFOP operations and note types; the fiscal
// printers' Z reductions.
#include "uDatabaseMigration.h"
#include "uMigracaoComum.h"

#include <DateUtils.h>
#include <IBSQL.h>
#include <SysUtils.h>
#include <System.h>
#include <dmConnection.h>
#include <dmEmpresas.h>
#include <uEmpresaAtual.h>

#include <QVariant>

#include <initializer_list>
#include <utility>
#include <vector>

using namespace Migracao;

namespace MigracaoConfiguracao_impl {

// A one-table step whose listed target parameters take a value of their
// own, whatever the source row holds.
TPassoTabela Passo(const char* Controle, const QString& Texto, const QString& Progresso, const QString& Origem,
                   const QStringList& Destino, std::vector<std::pair<QString, QVariant>> Fixos) {
    TPassoTabela p;
    p.Controle = QLatin1String(Controle);
    p.Texto = Texto;
    p.Progresso = Progresso;
    p.Origem = {Origem};
    p.Destino = Destino;
    if (!Fixos.empty())
        p.Mapear = [Fixos = std::move(Fixos)](const TIBSQL&, TParams& D) {
            for (const auto& [nome, valor] : Fixos) D.ParamByName(nome).SetValue(valor);
        };
    return p;
}

}  // namespace MigracaoConfiguracao_impl

void TDatabaseMigrator::RegistrarPassosConfiguracao() {
    Ligar("ImportarECFRZ", [this] { ImportarECFRZ(); });
    Ligar("ImportarOperacoes", [this] { ImportarOperacoes(); });
    Ligar("ImportarTiposNota", [this] { ImportarTiposNota(); });
    Ligar("ImportarTiposNotaCFOPs", [this] { ImportarTiposNotaCFOPs(); });
}

void TDatabaseMigrator::ImportarECFRZ() {
    using namespace MigracaoConfiguracao_impl;
    // The operator, the ISSQN flag, the cash movements, the report and
    // voucher counters and the record's digest of the older reduction have
    // no column here.
    TPassoTabela p = Passo(
        "ECF_RZ", QStringLiteral("Importando ECF RZ's..."), {}, QStringLiteral("select * from ecf_rz order by id"),
        {QStringLiteral("update or insert into ecf_rz"),
         QStringLiteral("(id, ecf_id, cont_reducao_z, cont_reinicio_op, cont_ordem_op, dt_mov, dt_rz, "
                        "vr_venda_bruta_dia, vr_gt, vr_cancelamentos_icms, vr_descontos_icms, vr_isentas_icms, "
                        "vr_nao_incidencia_icms, vr_subst_trib_icms, cont_ordem_op_ini, cont_ordem_op_fin)"),
         QStringLiteral("values"),
         QStringLiteral("(:id, :ecf_id, :cont_reducao_z, :cont_reinicio_op, :cont_ordem_op, :dt_mov, :dt_rz, "
                        ":vr_venda_bruta_dia, :vr_gt, :vr_cancelamentos_icms, :vr_descontos_icms, :vr_isentas_icms, "
                        ":vr_nao_incidencia_icms, :vr_subst_trib_icms, :cont_ordem_op_ini, :cont_ordem_op_fin)"),
         QStringLiteral("matching (id)")},
        {{QStringLiteral("cont_ordem_op_ini"), QVariant()}, {QStringLiteral("cont_ordem_op_fin"), QVariant()}});
    // The whole table copies once started: a cancel is seen by the next step.
    p.TestaCancelamento = false;
    CopiarTabela(p);
}

void TDatabaseMigrator::ImportarOperacoes() {
    using namespace MigracaoConfiguracao_impl;
    CopiarTabela(
        Passo("OPERACOES", QStringLiteral("Importando os CFOPS..."), QStringLiteral("Importando os CFOPs..."),
              QStringLiteral("select * from operacoes order by acodnatope"),
              {QStringLiteral("update or insert into operacoes (acodnatope, adescnatope, nicmsvenda, "
                              "aplicacao, calc_icms_inter)  values (:acodnatope, :adescnatope, :nicmsvenda, "
                              ":aplicacao, :calc_icms_inter) matching (acodnatope)")},
              {{QStringLiteral("aplicacao"), QVariant()}, {QStringLiteral("calc_icms_inter"), QStringLiteral("F")}}));
}

void TDatabaseMigrator::ImportarTiposNota() {
    using namespace MigracaoConfiguracao_impl;
    // A note type is known by its kind and description: one the target has
    // already takes the older number instead of gaining a twin.
    CopiarTabela(Passo(
        "TIPOS_NOTA", QStringLiteral("Importando os Tipos de Notas..."), {},
        QStringLiteral("select * from tipos_nota order by id"),
        {QStringLiteral("update or insert into tipos_nota  (id, atipo, adescricao, lbaixa_estoque, latlz_precocompra, "
                        "limprime_nobs, latlz_frete, latlz_icms, latlz_ipi,   serie_default_nfe, cst_pis, cst_cofins, "
                        "cst_ipi, emitir_dev_proprio_nome) values  (:id, :atipo, :adescricao, :lbaixa_estoque, "
                        ":latlz_precocompra, :limprime_nobs, :latlz_frete, :latlz_icms, :latlz_ipi,   "
                        ":serie_default_nfe, :cst_pis, :cst_cofins, :cst_ipi, :emitir_dev_proprio_nome) "
                        "matching (atipo, adescricao)")},
        {{QStringLiteral("serie_default_nfe"), QVariant()},
         {QStringLiteral("cst_pis"), QVariant()},
         {QStringLiteral("cst_cofins"), QVariant()},
         {QStringLiteral("cst_ipi"), QVariant()},
         {QStringLiteral("emitir_dev_proprio_nome"), QStringLiteral("F")}}));
}

void TDatabaseMigrator::ImportarTiposNotaCFOPs() {
    using namespace MigracaoConfiguracao_impl;
    CopiarTabela(Passo("TIPOS_NOTA_CFOPS", QStringLiteral("Importando os Tipos de Notas..."),
                       QStringLiteral("Importando os Tipos de Notas/CFOPs..."),
                       QStringLiteral("select * from tipos_nota_cfops"),
                       {QStringLiteral("update or insert into tipos_nota_cfops  (tipo_id, cfop) values  (:tipo_id, "
                                       ":cfop) matching (tipo_id, cfop)")},
                       {}));
}
