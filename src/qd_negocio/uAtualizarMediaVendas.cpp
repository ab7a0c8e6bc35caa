#include "uAtualizarMediaVendas.h"

#include "dmEmpresas.h"

#include <DateUtils.h>
#include <IB.h>
#include <SysUtils.h>
#include <dmConnection.h>
#include <dmConsulta.h>
#include <uAppCore.h>
#include <uVarConst.h>

namespace uAtualizarMediaVendas_impl {

void Depurar(const QString& Texto) {
    if (ILoggerPtr Log = GetLogger()) Log->Debug(Texto);
}

// Claims this month's run: false when the stamp is already in the month.
bool CarimbarMes(IConnectionSession& Sessao, TDateTime InicioMes) {
    IConsultaPtr Q = Sessao.NovaConsulta();
    Q->GetSQL().SetText(
        QStringLiteral("update tabparam set dult_atlz_med_vda = :hoje where acodempresa = :acodempresa "
                       "and (dult_atlz_med_vda is null or dult_atlz_med_vda < :inicio or dult_atlz_med_vda >= :fim)"));
    Q->ParamByName(QStringLiteral("hoje")).SetAsDate(Date());
    Q->ParamByName(QStringLiteral("acodempresa")).SetAsString(CodigoEmpresaAtual());
    Q->ParamByName(QStringLiteral("inicio")).SetAsDate(InicioMes);
    Q->ParamByName(QStringLiteral("fim")).SetAsDate(IncMonth(InicioMes, 1));
    Q->Execute();
    return Q->RowsAffected() > 0;
}

// Whether the stamp is already in the month: a read-only look, so the start
// that finds the averages current writes nothing.
bool MesCarimbado(TDateTime InicioMes) {
    bool Carimbado = false;
    Connection->Ler([&](IConnectionSession& Leitura) {
        IConsultaPtr Q = Leitura.NovaConsulta();
        Q->GetSQL().SetText(
            QStringLiteral("select count(*) from tabparam where acodempresa = :acodempresa "
                           "and dult_atlz_med_vda >= :inicio and dult_atlz_med_vda < :fim"));
        Q->ParamByName(QStringLiteral("acodempresa")).SetAsString(CodigoEmpresaAtual());
        Q->ParamByName(QStringLiteral("inicio")).SetAsDate(InicioMes);
        Q->ParamByName(QStringLiteral("fim")).SetAsDate(IncMonth(InicioMes, 1));
        Q->Open();
        Carimbado = Q->Fields()[0].AsInteger() > 0;
        Q->Close();
    });
    return Carimbado;
}

void CalcularMedias(IConnectionSession& Sessao, TDateTime InicioMes) {
    IConsultaPtr Zerar = Sessao.NovaConsulta();
    Zerar->GetSQL().SetText(QStringLiteral("update tbl_media_vendas_prod set media = 0"));
    Zerar->Execute();
    IConsultaPtr Q = Sessao.NovaConsulta();
    Q->GetSQL().SetText(
        QStringLiteral("merge into tbl_media_vendas_prod m "
                       "using (select i.acodproduto, sum(i.nqtde * coalesce(nullif(i.nunid_trans, 0), 1)) / %1.0 media "
                       "       from notas n "
                       "       inner join notas_items i on (n.id = i.nota_id) "
                       "       inner join tipos_nota tn on (n.tipo_nota_id = tn.id) "
                       "       where tn.atipo = :venda and n.tipo = 'S' and coalesce(n.astatus, '') not in ('C', 'M') "
                       "         and n.dvenda >= :inicio and n.dvenda < :fim and i.acodproduto is not null "
                       "       group by i.acodproduto) v "
                       "on (m.acodproduto = v.acodproduto) "
                       "when matched then update set m.media = v.media "
                       "when not matched then insert (acodproduto, media) values (v.acodproduto, v.media)")
            .arg(TAtualizarMediaVendas::MesesMedia));
    Q->ParamByName(QStringLiteral("venda")).SetAsString(TTiposDocFiscal::Venda());
    Q->ParamByName(QStringLiteral("inicio")).SetAsDate(IncMonth(InicioMes, -TAtualizarMediaVendas::MesesMedia));
    Q->ParamByName(QStringLiteral("fim")).SetAsDate(InicioMes);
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
        Depurar(QStringLiteral("Updating the monthly sales averages"));
        CalcularMedias(*Sessao, InicioMes);
        Sessao->Commit();
    } catch (const EIBError& E) {
        Sessao->Rollback();
        if (!E.IsLockConflict()) throw;
        Depurar(QStringLiteral("Sales averages: another station is updating them"));
    } catch (...) {
        Sessao->Rollback();
        throw;
    }
}
