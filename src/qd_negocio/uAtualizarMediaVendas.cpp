#include "uAtualizarMediaVendas.h"

#include "dmEmpresas.h"

#include <DateUtils.h>
#include <IB.h>
#include <SysUtils.h>
#include <dmConnection.h>
#include <dmConsulta.h>
#include <uAppCore.h>

namespace uAtualizarMediaVendas_impl {

void Depurar(const QString& Texto) {
    if (ILoggerPtr Log = GetLogger()) Log->Debug(Texto);
}

// Claims this month's run: false when the stamp is already in the month. The
// row stays locked until the commit, so a second station starting meanwhile
// meets a lock conflict at once (the session does not wait).
bool CarimbarMes(IConnectionSession& Sessao, TDateTime InicioMes) {
    IConsultaPtr Q = Sessao.NovaConsulta();
    Q->GetSQL().SetText(
        QStringLiteral("update tabparam set dult_atlz_med_vda = :agora where acodempresa = :acodempresa "
                       "and (dult_atlz_med_vda is null or dult_atlz_med_vda < :inicio or dult_atlz_med_vda >= :fim)"));
    Q->ParamByName(QStringLiteral("agora")).SetAsDateTime(Now());
    Q->ParamByName(QStringLiteral("acodempresa")).SetAsString(CodigoEmpresaAtual());
    Q->ParamByName(QStringLiteral("inicio")).SetAsDateTime(InicioMes);
    Q->ParamByName(QStringLiteral("fim")).SetAsDateTime(IncMonth(InicioMes, 1));
    Q->Execute();
    return Q->RowsAffected() > 0;
}

// Whether the stamp is already in the month: a read-only look, so the start
// that finds the figures current writes nothing.
bool MesCarimbado(TDateTime InicioMes) {
    bool Carimbado = false;
    Connection->Ler([&](IConnectionSession& Leitura) {
        IConsultaPtr Q = Leitura.NovaConsulta();
        Q->GetSQL().SetText(QStringLiteral("select dult_atlz_med_vda from tabparam where acodempresa = :acodempresa"));
        Q->ParamByName(QStringLiteral("acodempresa")).SetAsString(CodigoEmpresaAtual());
        Q->Open();
        if (!Q->IsEmpty() && !Q->Fields()[0].IsNull()) {
            const TDateTime Carimbo = Q->Fields()[0].AsDateTime();
            Carimbado = Carimbo >= InicioMes && Carimbo < IncMonth(InicioMes, 1);
        }
        Q->Close();
    });
    return Carimbado;
}

void CalcularMedias(IConnectionSession& Sessao, TDateTime InicioMes) {
    // A product unsold in the four months averages nothing now, not what it
    // sold when it last sold.
    IConsultaPtr Zerar = Sessao.NovaConsulta();
    Zerar->GetSQL().SetText(QStringLiteral("update tbl_media_vendas_prod set m_01 = 0, m_02 = 0, m_03 = 0, m_04 = 0, "
                                           "media = 0 where acodempresa = :acodempresa"));
    Zerar->ParamByName(QStringLiteral("acodempresa")).SetAsString(CodigoEmpresaAtual());
    Zerar->Execute();

    // The months are bounded by the station's clock, bound as values, so the
    // columns follow the day the start-up sees.
    IConsultaPtr Q = Sessao.NovaConsulta();
    Q->GetSQL().SetText(QStringLiteral(
        "merge into tbl_media_vendas_prod m "
        "using (select ni.acodproduto, "
        "         sum(iif(n.dvenda >= :m01 and n.dvenda < :m02, ni.nqtde, 0)) m_01, "
        "         sum(iif(n.dvenda >= :m02 and n.dvenda < :m03, ni.nqtde, 0)) m_02, "
        "         sum(iif(n.dvenda >= :m03 and n.dvenda < :m04, ni.nqtde, 0)) m_03, "
        "         sum(iif(n.dvenda >= :m04 and n.dvenda < :inicio_mes, ni.nqtde, 0)) m_04 "
        "       from notas_items ni "
        "       inner join notas n on (n.id = ni.nota_id) "
        "       inner join tipos_nota tn on (tn.id = n.tipo_nota_id) "
        "       where n.dvenda >= :dt_ini and n.astatus in ('E', 'T') and n.tipo = 'S' "
        "         and tn.atipo in ('01', '05') and ni.acodempresa = :acodempresa and ni.astatus = 'E' "
        "         and ni.acodproduto is not null "
        "       group by ni.acodproduto) s "
        "on (m.acodempresa = :acodempresa and m.acodproduto = s.acodproduto) "
        "when matched then update set m_01 = s.m_01, m_02 = s.m_02, m_03 = s.m_03, m_04 = s.m_04, "
        "  media = (s.m_01 + s.m_02 + s.m_03 + s.m_04) / 4.0 "
        "when not matched then insert (acodempresa, acodproduto, m_01, m_02, m_03, m_04, media) "
        "  values (:acodempresa, s.acodproduto, s.m_01, s.m_02, s.m_03, s.m_04, "
        "          (s.m_01 + s.m_02 + s.m_03 + s.m_04) / 4.0)"));
    Q->ParamByName(QStringLiteral("acodempresa")).SetAsString(CodigoEmpresaAtual());
    Q->ParamByName(QStringLiteral("dt_ini")).SetAsDateTime(IncMonth(InicioMes, -5));
    Q->ParamByName(QStringLiteral("m01")).SetAsDateTime(IncMonth(InicioMes, -4));
    Q->ParamByName(QStringLiteral("m02")).SetAsDateTime(IncMonth(InicioMes, -3));
    Q->ParamByName(QStringLiteral("m03")).SetAsDateTime(IncMonth(InicioMes, -2));
    Q->ParamByName(QStringLiteral("m04")).SetAsDateTime(IncMonth(InicioMes, -1));
    Q->ParamByName(QStringLiteral("inicio_mes")).SetAsDateTime(InicioMes);
    Q->Execute();
}

}  // namespace uAtualizarMediaVendas_impl

void TAtualizarMediaVendas::Executar() {
    using namespace uAtualizarMediaVendas_impl;
    const TDateTime InicioMes = StartOfTheMonth(Date());
    if (MesCarimbado(InicioMes)) return;
    IConnectionSessionPtr Sessao = Connection->NovaSessao(QStringLiteral("read_committed\nrec_version\nnowait"));
    Sessao->StartTransaction();
    try {
        if (!CarimbarMes(*Sessao, InicioMes)) {
            Sessao->Rollback();
            return;
        }
        Depurar(QStringLiteral("Updating the monthly sales figures"));
        CalcularMedias(*Sessao, InicioMes);
        Sessao->Commit();
    } catch (const EIBError& E) {
        Sessao->Rollback();
        // Another station's refresh holds the rows: it computes, this start goes on.
        if (!E.IsLockConflict()) throw;
        Depurar(QStringLiteral("Sales figures: another station is updating them"));
    } catch (...) {
        Sessao->Rollback();
        throw;
    }
}
