// Page "tbsGeral" of the system settings dialog: backup on leaving, what
// reports print about the company, price auditing and display, the tax and
// cost percentages of price formation, the base inventory of cost
// re-adjustment and the warning about outdated prices.
#pragma once

#include "uPaginaConfiguracoes.h"

#include <QString>

#include <functional>

class QLabel;
class QFrame;
class TButton;
class TNumEdit;
class TSpeedButton;
class TztCheckBox;
class TztEdit;

// The inventory search of the stock screens, a library above this one;
// registered at start-up. True when the user chose one, with its code and
// description.
using TPesquisarInventarioFunc = std::function<bool(int& Codigo, QString& Descricao)>;
extern TPesquisarInventarioFunc PesquisarInventario;

class TPaginaGeral : public TPaginaConfiguracoes {
    Q_OBJECT
public:
    explicit TPaginaGeral(TfrmDlgConfiguracoes& Dialogo);
    void Criar() override;
    void Carregar() override;
    void Validar() override;
    void GravarEmpresa() override;
    void GravarEstacao(TLocalConfig& Local) override;
    bool Pesquisar(QWidget* Controle) override;

    // Group "Backup"
    TztCheckBox* chkFazerBackup{};
    TztEdit* edtPastaBackup{};
    TButton* btnLocalizarPastaBackup{};
    // Group "Outras configurações"
    TztCheckBox* chkImprimirEmailNosRelatorios{};
    TztCheckBox* chkImprimirRazaoSocialNosRelatorios{};
    TztCheckBox* chkImprimirCnpjNosRelatorios{};
    TztCheckBox* chkImprimePrecoEtiqueta{};
    TztCheckBox* chkAuditarAlteracoesPreco{};
    TztCheckBox* chkExibirPrecosAeB{};
    TztCheckBox* chkExibirPrecosAtacado{};
    TztCheckBox* chkUsarFPCliente{};
    TztCheckBox* chkTEFHabilitado{};
    // Group "Cálculo de Preços"
    TNumEdit* edtPIS{};
    TNumEdit* edtCOFINS{};
    TNumEdit* edtIRPJ{};
    TNumEdit* edtContribuicaoSocial{};
    TNumEdit* edtDespesas{};
    TNumEdit* edtPerdas{};
    TNumEdit* edtDesconto{};
    TztEdit* edtCodInventBasePrecoCusto{};
    TztEdit* edtDescInventBasePrecoCusto{};
    TSpeedButton* spdFindInventBasePrecoCusto{};
    // Group "Avisos"
    QLabel* lblAvisos{};
    QFrame* bvlAvisos{};
    QLabel* lblAvisarProdutos{};
    TztEdit* edtDiasToleranciaProdPrecoDesat{};
    QLabel* lblDias{};

protected:
    void btnLocalizarPastaBackupClick();
    void edtCodInventBasePrecoCustoExit();
    void spdFindInventBasePrecoCustoClick();

private:
    void CriarBackup();
    void CriarOutras();
    void CriarCalculoPrecos();
    void CriarAvisos();

    // The four tax edits with their captions and "%" labels, disabled for Simples Nacional.
    QList<QWidget*> FImpostos;
};
