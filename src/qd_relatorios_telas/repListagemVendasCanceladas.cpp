#include "repListagemVendasCanceladas.h"

#include "uCamposRelatorios.h"

#include <QRCtrls.h>
#include <Variants.h>
#include <uResumoAnaliticoVendas.h>
#include <uUtilidadesImpressao.h>

TqrListagemVendasCanceladas::TqrListagemVendasCanceladas() : TqrListagemVendas(true) {
    SetTitulo(QString::fromUtf8("VENDAS CANCELADAS NO PERÍODO"));
    const char* const mascara = "#,###,##0.00";
    // The day heads its group: the column only names it.
    TQRLabel* data = qrbColumnHeader->AddLabel(QStringLiteral("Data"), 0, 2, 60);
    data->Font = FonteRelatorio(9, true);
    CriarColunas({{"Documento", "DOCUMENTO", 66, 70, nullptr, true},
                  {"Espécie", "ESPECIE", 144, 50},
                  {"Série", "SERIE", 196, 36},
                  {"Modelo", "MODELO", 234, 44},
                  {"Cliente", "NOME_CLIENTE", 280, 230},
                  {"Vendedor", "NOME_VENDEDOR", 512, 130},
                  {"Valor", "VALOR", 644, 80, mascara, true},
                  {"Motivo", "MOTIVO", 734, 300}});
    const std::initializer_list<TSomaListagem> soma = {{"VALOR", 624, 100}};
    CriarGrupo(QStringLiteral("qrgData"), "DATA", {{"", "DATA", 0, 100, "dd/mm/yy"}}, QStringLiteral("Total:"), soma, 440);
    CriarTotais(QStringLiteral("Total Geral:"), soma, 440);
}

uRelVendas::TConsulta TqrListagemVendasCanceladas::Consulta() const {
    return uResumoAnaliticoVendas::VendasCanceladas(DataIni, DataFin);
}

void TqrListagemVendasCanceladas::Executar(IPeriodoPtr Periodo, const QVariant&) {
    TqrListagemVendasCanceladas rel;
    PeriodoInformado(Periodo, rel.DataIni, rel.DataFin);
    ExibirRelatorio(rel);
}
