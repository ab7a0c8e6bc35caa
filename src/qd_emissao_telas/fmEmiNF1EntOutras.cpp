#include "fmEmiNF1EntOutras.h"

#include "uEmissaoSaidaOutras.h"

#include <dmConfigEmpresa.h>

TfrmEmiNF1EntOutras::TfrmEmiNF1EntOutras(QWidget* Owner) : TfrmCustomEmiNotaFiscalEnt(Owner) {
    setObjectName(QStringLiteral("frmEmiNF1EntOutras"));
    SetCaption(QStringLiteral("Emissão de NF-1 de entrada"));
}

void TfrmEmiNF1EntOutras::AfterConstruction() {
    TfrmCustomEmiNotaFiscalEnt::AfterConstruction();
    auto anterior = cdsDados.OnNewRecord;
    cdsDados.OnNewRecord = [this, anterior](TDataSet& D) {
        if (anterior) anterior(D);
        cdsDadosNovaNota(D);
    };
    if (cdsDados.State() == dsInsert || cdsDados.State() == dsEdit) cdsDadosNovaNota(cdsDados);
}

void TfrmEmiNF1EntOutras::cdsDadosNovaNota(TDataSet& Dados) {
    if (Config) Dados.FieldByName(QStringLiteral("AIDF")).SetAsString(Config->GetAIDF());
}

QString TfrmEmiNF1EntOutras::ObterNumeroDocumento() {
    return ProximoNumeroNota(*FSessao, ObterModelo(), ObterSerie(), 6);
}

QString TfrmEmiNF1EntOutras::ObterSQLTiposNota() { return SqlTiposNotaOutras(QStringLiteral("07")); }

QString TfrmEmiNF1EntOutras::ObterTextoHistorico() {
    return QString::fromUtf8("NOTA FISCAL EMITIDA VIA EMISSÃO DE NF1 DE ENTRADA");
}

void TfrmEmiNF1EntOutras::DoProcessoConcluido(int NotaId) {
    TfrmCustomEmiNotaFiscalEnt::DoProcessoConcluido(NotaId);
    ImprimirNotaModelo1(NotaId);
}
