// Unit repDespesasAnualXMetaPorCategoriasAnalitico: one block per category
// of the year: the expense row, the budget row and, under the budget, the
// row "AV %" with each month's (and the year's) expense as a percentage of
// the budget. Parametros: [year, category code or Null, show the percentages].
#pragma once

#include <repGenHeader.h>

#include <uAppCoreValores.h>

#include <array>

class TqrDespesasAnualXMetaPorCategoriasAnalitico : public TqrGenHeader {
public:
    TqrDespesasAnualXMetaPorCategoriasAnalitico();
    static void Executar(IPeriodoPtr Periodo, const QVariant& Parametros);

    void Preencher(int Ano, const QVariant& Categoria, bool ExibirAVMensal);
    bool ExibirAVMensal() const { return FExibirAVMensal; }

protected:
    void qrbDetailBeforePrint(TQRBand& Sender, bool& PrintBand);
    void qrgTipoAfterPrint(TQRBand& Sender, bool BandPrinted);
    void qrlAVPrint(TQRCustomLabel& Sender, QString& Value, int Indice);

    TQRLabel* qrlFiltros{};
    TQRBand* qrbDetail{};
    TQRBand* qrbAV{};

private:
    void CriarComponentes();
    int FLinhas = 0;
    std::array<double, 14> FDespesas{};  // 1 to 12 the months, 13 the year
    std::array<double, 14> FPercentuais{};
    bool FExibirAVMensal = false;
};
