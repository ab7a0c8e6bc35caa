#include "repListagemSolicitacaoTroca.h"

#include "uRelatoriosTelas.h"

#include <QRCtrls.h>
#include <SysUtils.h>
#include <uUtilidadesImpressao.h>

using uRelatoriosTelas::Coluna;

TqrListagemSolicitacaoTroca::TqrListagemSolicitacaoTroca() {
    SetTitulo(QString::fromUtf8("LISTAGEM SOLICITACAO DE TROCA/DEVOLUÇÃO"));
    UsarTransacaoRO(qryDados);
    const auto campo = [this](const char* Nome) -> TField& { return qryDados.FieldByName(QLatin1String(Nome)); };
    const auto texto = [campo](const char* Nome) { return [campo, Nome] { return campo(Nome).AsString(); }; };
    Coluna(qrbColumnHeader, *qrbDetail, QStringLiteral("Número"), 0, 55, [campo] {
        return QStringLiteral("%1").arg(campo("NUMERO").AsInteger(), 5, 10, QLatin1Char('0'));
    });
    Coluna(qrbColumnHeader, *qrbDetail, QStringLiteral("Nome Cliente"), 60, 240, [campo] {
        return QStringLiteral("%1-%2").arg(campo("CLIENTE_ID").AsInteger(), 6, 10, QLatin1Char('0'))
            .arg(campo("NOME_CLIENTE").AsString());
    });
    Coluna(qrbColumnHeader, *qrbDetail, QStringLiteral("Data Lanç."), 305, 110, [campo] {
        return FormatDateTime(QStringLiteral("dd/mm/yyyy hh:nn"), campo("DATA_LANC").AsDateTime());
    });
    Coluna(qrbColumnHeader, *qrbDetail, QStringLiteral("Tipo"), 420, 70, texto("DESC_TIPO"));
    Coluna(qrbColumnHeader, *qrbDetail, QStringLiteral("Motivo"), 495, 130, texto("DESC_MOTIVO"));
    Coluna(qrbColumnHeader, *qrbDetail, QStringLiteral("Status"), 630, 90, texto("DESC_STATUS"));
}

void TqrListagemSolicitacaoTroca::Definir(const uRelatoriosDevolucoes::TFiltrosSolicitacoes& Filtros) {
    uRelatoriosTelas::DefinirPeriodo(*this, Filtros.Inicio, Filtros.Fim,
                                     uRelatoriosDevolucoes::SolicitacoesTroca(Filtros));
}

void TqrListagemSolicitacaoTroca::Executar(const uRelatoriosDevolucoes::TFiltrosSolicitacoes& Filtros) {
    TqrListagemSolicitacaoTroca rel;
    rel.Definir(Filtros);
    ExibirRelatorio(rel);
}
