// Which columns of the item grid a form shows: the Simples Nacional code,
// the product's identifications the company and the station use, the
// tax-reform columns once the reform applies (or in homologation before it),
// the IPI columns of an industry and the batch columns of a company that
// controls batches. The descendants' own layouts are switched by the same
// rules.
#include "fmCustomEmiNotaFiscal.h"

#include "uMotorFiscalNota.h"

#include <DBGrids.h>
#include <SysUtils.h>
#include <dmConfig.h>
#include <dmConfigEmpresa.h>
#include <uAppCore.h>

#include <QStringList>

namespace fmCustomEmiNotaFiscalColunas_impl {

// The column's field name followed by "," occurs in Lista.
bool NaLista(const QString& Campo, const char* Lista) {
    return QString::fromLatin1(Lista).contains(Campo + u',');
}

const char* const UFs = "AC,AL,AP,AM,BA,CE,DF,ES,GO,MA,MT,MS,MG,PA,PB,PR,PE,PI,RJ,RN,RS,RO,RR,SC,SP,SE,TO";

}  // namespace fmCustomEmiNotaFiscalColunas_impl

using namespace fmCustomEmiNotaFiscalColunas_impl;

bool TfrmCustomEmiNotaFiscal::CondicaoReforma() const {
    Word ano = 0, mes = 0, dia = 0;
    DecodeDate(Date(), ano, mes, dia);
    return ano >= 2026 || (Config && Config->GetAmbiente() == 2);
}

void TfrmCustomEmiNotaFiscal::AplicarRegrasColunas() {
    const TParametrosFiscais& p = FMotor->Parametros();
    const bool reforma = CondicaoReforma();
    const int digitos = Config ? Config->GetQtdeDigCodProduto() : 0;
    const bool porReferencia = Config && Config->GetReferenciaOuCodigo();
    const bool codBarras = GetLocalConfig().GetUsarCodBarras();
    for (int i = 0; i < dbgItems->Columns().Count(); ++i) {
        TColumn& c = dbgItems->Columns()[i];
        const QString f = c.FieldName().toLower();
        if (f == QStringLiteral("csosn")) c.SetVisible(p.CRT == QStringLiteral("1"));
        if (digitos > 0 && !porReferencia && !codBarras) {
            if (NaLista(f, "areferencia,acodbarras,")) c.SetVisible(false);
        } else if (porReferencia && NaLista(f, "acodproduto,acodbarras,")) {
            c.SetVisible(Config && Config->GetMostrarColCodProdutoEmiNotas());
        } else if (codBarras && NaLista(f, "acodproduto,areferencia,")) {
            c.SetVisible(false);
        }
        if (f == QStringLiteral("uf_consumo")) c.SetPickList(QString::fromLatin1(UFs).split(u','));
        if (NaLista(f, "cst_is,class_trib_is,vr_base_is,perc_is,vr_is,")) c.SetVisible(false);
        if (NaLista(f, "cst_ibs_cbs,class_trib_ibs_cbs,vr_base_ibs_cbs,vr_base_ibs_uf,perc_ibs_uf,vr_ibs_uf,perc_cbs,"
                       "vr_cbs,ind_doacao,"))
            c.SetVisible(reforma);
        if (NaLista(f, "vr_base_ibs_mun,perc_ibs_mun,vr_ibs_mun,")) c.SetVisible(false);
        if (NaLista(f, "cst_ipi,vr_base_ipi,")) c.SetVisible(p.EquiparadaIndustria);
        if (NaLista(f, "lote,data_fabricacao,data_vencimento,")) c.SetVisible(Config && Config->GetControlaLote());
    }
}
