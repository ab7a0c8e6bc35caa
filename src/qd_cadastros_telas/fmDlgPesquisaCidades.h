// Unit fmDlgPesquisaCidades: the searches of the municipalities (table
// cidade) by code, name or IBGE code, and of the districts (table bairro) by
// code, name, IBGE code of their city, or name within a city's name.
#pragma once

#include <fmDlgPesquisaCodDesc.h>
#include <uAppCore.h>

class QLabel;
class TztEdit;

class TfrmDlgPesquisaCidades : public TfrmDlgPesquisaCodDesc {
    Q_OBJECT
public:
    explicit TfrmDlgPesquisaCidades(QWidget* Owner = nullptr);

    enum { CampoPorCodigoIBGE = 2 };

    // Dados is always a new bundle; on Ok it holds "codigo" (integer, the
    // city's id), "nome" and "cod_ibge", and the result is true.
    static bool Pesquisar(IBundlePtr& Dados);

protected:
    QString CampoCodigo() const override { return QStringLiteral("id"); }
    QString CampoDescricao() const override { return QStringLiteral("cidade_descricao"); }
    QString NomeTabela() const override { return QStringLiteral("cidade"); }
    void MontarSQL() override;
    void CampoAlterado() override;
};

class TfrmDlgPesquisaBairro : public TfrmDlgPesquisa {
    Q_OBJECT
public:
    explicit TfrmDlgPesquisaBairro(QWidget* Owner = nullptr);

    enum { CampoPorCodigo = 0, CampoPorDescricao = 1, CampoPorCodigoIBGE = 2, CampoPorBairroCidade = 3 };

    // Dados is always a new bundle; on Ok it holds "codigo" (integer, the
    // district's id), "nome" and "descricao" (both its name), and the result
    // is true.
    static bool Pesquisar(IBundlePtr& Dados);

    QLabel* lblCidade{};
    TztEdit* edtCidade{};  // the city's name, for "Bairro & Cidade" only

protected:
    void FormCreate() override;
    void MontarSQL() override;
    void CampoAlterado() override;
};
