#include "repResumoDevolucoesPorMotivo.h"

#include <QRCtrls.h>
#include <dmEmpresas.h>
#include <uRelatoriosCreditos.h>
#include <uUtilidadesImpressao.h>

TqrResumoDevolucoesPorMotivo::TqrResumoDevolucoesPorMotivo() {
    SetTitulo(QStringLiteral("RESUMO DE DEVOLUCOES NO PERIODO POR MOTIVO"));
    SetNotaGrafico(QString::fromUtf8("# A coluna Quant refere-se à quantidade de devoluções do motivo"));
    qdbtDescricao->OnPrint = [](TQRCustomLabel&, QString& V) {
        if (V.trimmed().isEmpty()) V = QString::fromUtf8("*** Não informado ***");
    };
}

// The base binds the period; the statements only need it to be some day.
QString TqrResumoDevolucoesPorMotivo::ObterSQLTotal() const {
    return uRelatoriosCreditos::ResumoPorMotivoTotal(TDateTime(), TDateTime()).Sql;
}

QString TqrResumoDevolucoesPorMotivo::ObterSQLDados() const {
    return uRelatoriosCreditos::ResumoPorMotivoLinhas(TDateTime(), TDateTime()).Sql;
}

void TqrResumoDevolucoesPorMotivo::AtribuirParametros(TParams& Params) {
    Params.ParamByName(QStringLiteral("empresa")).SetAsString(CodigoEmpresaAtual());
}

void TqrResumoDevolucoesPorMotivo::Executar(IPeriodoPtr Periodo, const QVariant&) {
    SetDataIni(Periodo ? Periodo->GetDataInicial() : QVariant());
    SetDataFin(Periodo ? Periodo->GetDataFinal() : QVariant());
    ExibirRelatorio(*this);
}

void TqrResumoDevolucoesPorMotivo::Imprimir(IPeriodoPtr Periodo, const QVariant& Filtros) {
    TqrResumoDevolucoesPorMotivo rel;
    rel.Executar(Periodo, Filtros);
}
