// The item grid's columns a form shows by the company's and the station's
// settings and the year (a company of the normal regime, not an industry:
// no Simples code, no IPI columns).
#include "TelaValidacaoTeste.h"

#include <DBGrids.h>
#include <SysUtils.h>

namespace tst_fmCustomEmiNotaFiscalColunas_impl {

struct TColunasTela : TfrmValidacaoTeste {
    using TfrmCustomEmiNotaFiscal::AplicarRegrasColunas;
};

class TColunasTest : public TTelaValidacaoTeste {
protected:
    TColunasTest() {
        QdTeste::GravarArquivo(ArquivoConfig, "[Estacao]\r\nID=1\r\n[Dispositivos]\r\nUsarCodBarras=0\r\n");
        LiberarLocalConfig();
    }
    ~TColunasTest() override {
        QdTeste::Relogio().Definir(QdTeste::InstanteFixo());
        LiberarLocalConfig();
    }
    // The columns of a descendant's layout that are shown, after the rules.
    QString Visiveis() {
        auto& t = Tela<TColunasTela>();
        TColumns& colunas = t.dbgItems->Columns();
        colunas.Clear();
        for (const char* f : {"acodproduto", "areferencia", "csosn", "cst_ipi", "vr_base_ipi", "lote", "cst_ibs_cbs",
                              "vr_cbs", "vr_is", "vr_ibs_mun", "uf_consumo"})
            colunas.Add(QLatin1String(f));
        t.AplicarRegrasColunas();
        QStringList r;
        for (int i = 0; i < colunas.Count(); ++i)
            if (colunas[i].Visible()) r << colunas[i].FieldName();
        delete FForm;
        return r.join(u',');
    }
};

TEST_F(TColunasTest, TheColumnsFollowTheSettingsAndTheYear) {
    const struct {
        const char* Caso;
        int Ano;
        const char* Empresa;  // company settings (tabparam)
        const char* Visiveis;
    } casos[] = {
        {"2026, código de 6 dígitos", 2026, "ambiente = 1, qtdedigcodproduto = 6, controla_lote = 'F'",
         "acodproduto,cst_ibs_cbs,vr_cbs,uf_consumo"},
        {"2025 em produção", 2025, "ambiente = 1, qtdedigcodproduto = 0, controla_lote = 'F'",
         "acodproduto,areferencia,uf_consumo"},
        {"2025 em homologação, lotes", 2025, "ambiente = 2, qtdedigcodproduto = 0, controla_lote = 'T'",
         "acodproduto,areferencia,lote,cst_ibs_cbs,vr_cbs,uf_consumo"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Caso);
        QdTeste::Relogio().Definir(EncodeDate(c.Ano, 6, 1));
        Parametro(QString::fromUtf8(c.Empresa));
        EXPECT_EQ(Visiveis(), QLatin1String(c.Visiveis));
    }
}

}  // namespace tst_fmCustomEmiNotaFiscalColunas_impl
