#include "fmLanEntCompra.h"

#include <dmConfigEmpresa.h>
#include <dmConsulta.h>
#include <dmEmpresas.h>
#include <fmDlgPreLanNFeEnt.h>
#include <uQD_Classes.h>

TfrmLanEntCompra::TfrmLanEntCompra(QWidget* Owner) : TfrmCustomLanNotaFiscalEnt(Owner) {
    setObjectName(QStringLiteral("frmLanEntCompra"));
    SetCaption(QString::fromUtf8("Emissão de NF-e de Entrada "));
}

QString TfrmLanEntCompra::GetSQLTiposNota() {
    return QStringLiteral("select * from tipos_nota where atipo in ('02') order by atipo,id");
}

QString TfrmLanEntCompra::GetTextoHistorico() {
    return QString::fromUtf8("NOTA FISCAL LANÇADA VIA LANÇAMENTO DE NF DE ENTRADA");
}

void TfrmLanEntCompra::ValidarCabecalho() {
    // Every item row counts, not only those a partial fetch would show.
    cdsItens.Last();
    if (cdsItens.RecordCount() == 0)
        throw uQD_Classes::EValidationError(
            QString::fromUtf8("Não foi informado nenhum item, informe o(s) item(s) e tente novamente."));
    TfrmCustomLanNotaFiscalEnt::ValidarCabecalho();
}

void TfrmLanEntCompra::PrepararPreLancamento(TfrmDlgPreLanNFeEnt& Dialogo) { Dialogo.ValidarPedidoCompra = true; }

void TfrmLanEntCompra::CarregarSetoresOutrasMercadorias() {
    if (!Connection) return;
    FSetores = Connection->GetSessao()->NovaConsulta();
    FSetores->GetSQL().SetText(QStringLiteral("select id, nome from setores_emp where acodempresa = :acodempresa and \r\n"
                                              "id not in ('") +
                               QStringLiteral("1002") + QStringLiteral("','") + QStringLiteral("1003") +
                               QStringLiteral("') and ") + QStringLiteral("\r\n") + QStringLiteral("id >= :id ") +
                               QStringLiteral("\r\n") + QStringLiteral("order by id"));
    FSetores->Params().ParamByName(QStringLiteral("acodempresa")).SetAsString(CodigoEmpresaAtual());
    FSetores->Params().ParamByName(QStringLiteral("id")).SetAsInteger(1000);
    FSetores->Open();
    DSSetores.SetDataSet(FSetores->GetDataSet());
}

void TfrmLanEntCompra::IniciarSetorOutrasMercadorias() {
    auto anterior = cdsDados.OnNewRecord;
    cdsDados.OnNewRecord = [anterior](TDataSet& D) {
        if (anterior) anterior(D);
        D.FieldByName(QStringLiteral("setor_id")).SetAsInteger(1001);
    };
    if (cdsDados.State() == dsInsert) cdsDados.FieldByName(QStringLiteral("setor_id")).SetAsInteger(1001);
}
