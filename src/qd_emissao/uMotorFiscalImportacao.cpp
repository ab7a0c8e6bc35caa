#include "uMotorFiscalImportacao.h"

#include "uMotorFiscalNotaCampos.h"

#include <Math.h>
#include <SysUtils.h>
#include <uQD_Classes.h>

#include <cmath>

Currency CortarCentavosImportacao(double Valor) {
    using namespace uMotorFiscalNota_impl;
    return Currency::FromUnits(qint64(std::trunc(Valor * 100 + 0.05)) * 100);
}

TMotorFiscalImportacao::TMotorFiscalImportacao(TDataSet& Dados, TDataSet& Itens, const TParametrosFiscais& Parametros)
    : TMotorFiscalNota(Dados, Itens, Parametros) {
    using namespace uMotorFiscalNota_impl;
    OnImpostoImportacaoAlterado = [this] { AtualizarDespesasImportacao(); };
}

Currency TMotorFiscalImportacao::CalcularBaseICMS() {
    using namespace uMotorFiscalNota_impl;
    TDataSet& I = Itens();
    const double aliquota = Nr(I, "npercicms");
    if (aliquota >= 100)
        throw uQD_Classes::EValidationError(Format(
            QString::fromUtf8("Item %d: alíquota de ICMS de %s%% não permite calcular a base de importação (o ICMS "
                              "integra a própria base). Informe uma alíquota menor que 100%%."),
            {Campo(I, "ITEM_ID").AsInteger(), FormatFloat(QStringLiteral("0.##"), aliquota)}));
    const Currency soma = Vr(I, "VrLiquido") + Vr(I, "vr_ii") + Vr(I, "vr_iof") + Vr(I, "vr_desp_adu") +
                          Vr(I, "nvaloripi") + Vr(I, "vr_pis") + Vr(I, "vr_cofins");
    return CortarCentavosImportacao(soma.ToDouble() / ((100 - aliquota) / 100));
}

Currency TMotorFiscalImportacao::CalcularBaseIPI() {
    using namespace uMotorFiscalNota_impl;
    TDataSet& I = Itens();
    return Vr(I, "VrLiquido") + Vr(I, "vr_frete") + Vr(I, "vr_seguro") + Vr(I, "vr_ii");
}

Currency TMotorFiscalImportacao::CalcularBaseICMSST() {
    using namespace uMotorFiscalNota_impl;
    return CortarCentavosImportacao(CalcularBaseICMS().ToDouble());
}

Currency TMotorFiscalImportacao::CalcularValorContabil() {
    using namespace uMotorFiscalNota_impl;
    TDataSet& D = Dados();
    const Currency total = TMotorFiscalNota::CalcularValorContabil() + Vr(D, "VR_II") + Vr(D, "VR_ICMS_NORMAL") +
                           Vr(D, "VR_PIS") + Vr(D, "VR_COFINS");
    return CortarCentavosImportacao(total.ToDouble());
}

void TMotorFiscalImportacao::AtualizarDespesasImportacao() {
    using namespace uMotorFiscalNota_impl;
    TDataSet& I = Itens();
    DefVr(I, "vr_despesas", Vr(I, "vr_desp_adu") + Vr(I, "vr_ii") + Vr(I, "vr_iof"));
}
