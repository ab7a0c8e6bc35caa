// Unit fmDlgPesquisaSeriaisProducao: the search of the free production
// serials (not yet used by a note) by serial, product or batch, limited to
// one product when the caller names it.
#pragma once

#include <fmDlgPesquisa.h>
#include <uAppCore.h>

class TfrmDlgPesquisaSeriaisProducao : public TfrmDlgPesquisa {
    Q_OBJECT
public:
    enum { CampoSerial = 0, CampoProduto, CampoLote };

    explicit TfrmDlgPesquisaSeriaisProducao(QWidget* Owner = nullptr);

    // On Ok: true, and Dados holds "serial", "codigo_produto" and "lote" of
    // the chosen row. A non-empty CodProduto limits every search of the
    // dialog to that product.
    static bool Pesquisar(const QString& CodProduto, IBundlePtr& Dados);

    QString CodProduto;

protected:
    void MontarSQL() override;
    void CampoAlterado() override;
    void FormShow() override;
};
