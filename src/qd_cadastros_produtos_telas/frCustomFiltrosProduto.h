// Unit frCustomFiltrosProduto: the product filter frame every product screen
// embeds: search text, group, subgroup, supplier, maker, brand, stock, price,
// date, location, product type, inactive and in-count filters turned into one
// condition text over "produtos p" through the query criteria. Values reach
// the text only as the criteria render them (texts quoted, numbers and dates
// as literals); column names come from the tables of this unit.
#pragma once

#include <Forms.h>

#include <QString>

#include <functional>
#include <initializer_list>

class ICriteria;
class QCheckBox;
class QComboBox;
class QDateEdit;
class QGridLayout;
class QLabel;
class TNumEdit;
class TSpeedButton;
class TztEdit;

class TfmeCustomFiltrosProduto : public TFrame {
    Q_OBJECT
public:
    using TAdicionarCriteriosEvent = std::function<void(TfmeCustomFiltrosProduto* Sender, ICriteria& Criteria)>;

    explicit TfmeCustomFiltrosProduto(QWidget* Owner = nullptr);

    // Stores the condition in Where when it is not blank; a blank condition
    // leaves Where as the caller passed it.
    virtual void MontarCriterios(QString& Where);
    // Optional; runs after AdicionarCriterios, before the text is rendered.
    TAdicionarCriteriosEvent OnAdicionarCriterios;

    QComboBox* cboCampo{};
    TztEdit* edtProcura{};
    QCheckBox* chkObservacao{};
    TztEdit* edtObservacao{};
    QCheckBox* chkClasse{};
    TztEdit* edtClasse{};
    TSpeedButton* spdFindClasses{};
    TztEdit* edtNomeClasse{};
    QCheckBox* chkSubclasse{};
    TztEdit* edtSubclasse{};
    TSpeedButton* spdFindSubClasses{};
    TztEdit* edtNomeSubClasse{};
    QCheckBox* chkFornecedor{};
    TztEdit* edtFornecedor{};
    TSpeedButton* spdFindFornecedor{};
    TztEdit* edtNomeForn{};
    QCheckBox* chkFabricante{};
    TztEdit* edtFabricante{};
    TSpeedButton* spdFindFabricante{};
    TztEdit* edtNomeFabr{};
    QCheckBox* chkMarca{};
    TztEdit* edtCodMarca{};
    TSpeedButton* spdFindMarca{};
    TztEdit* edtDescricaoMarca{};
    QCheckBox* chkEstoque{};
    QComboBox* cboEstoque{};
    QComboBox* cboComparacao{};
    QComboBox* cboEstoque2{};
    TztEdit* edtEstoque1{};
    QLabel* lblE{};
    TztEdit* edtEstoque2{};
    QCheckBox* chkPreco{};
    QComboBox* cboPreco{};
    QComboBox* cboComparaPreco{};
    TNumEdit* edtPreco1{};
    QLabel* lblE_Preco{};
    TNumEdit* edtPreco2{};
    QCheckBox* chkData{};
    QComboBox* cboData{};
    QComboBox* cboComparaData{};
    QDateEdit* dtpDataIni{};
    QLabel* lblE_Data{};
    QDateEdit* dtpDataFin{};
    QCheckBox* chkLocalizacao{};
    TztEdit* edtLocalizacao{};
    QComboBox* cboComparaTipo{};
    QComboBox* cboTipoProduto{};
    QComboBox* cboInativos{};
    QComboBox* cboEmBalanco{};

    void cboEstoqueChange();
    void cboEstoque2Change();
    void cboComparacaoChange();
    void chkEstoqueClick();
    void cboPrecoChange();
    void cboComparaPrecoChange();
    void chkPrecoClick();
    void cboDataChange();
    void cboComparaDataChange();
    void chkDataClick();
    void cboTipoProdutoChange();
    void cboComparaTipoChange();
    void edtClasseExit();
    void edtSubclasseExit();
    void edtFornecedorExit();
    void edtFabricanteExit();
    void edtCodMarcaExit();
    // F3 clicks the box's find button.
    void edtClasseKeyDown(Word& Key, TShiftState Shift);
    void edtSubclasseKeyDown(Word& Key, TShiftState Shift);
    void edtFornecedorKeyDown(Word& Key, TShiftState Shift);
    void edtFabricanteKeyDown(Word& Key, TShiftState Shift);
    void edtCodMarcaKeyDown(Word& Key, TShiftState Shift);
    // ESecurityError "Acesso negado" without the query right on the box's registry.
    void spdFindClassesClick();
    void spdFindSubClassesClick();
    void spdFindFornecedorClick();
    void spdFindFabricanteClick();
    void spdFindMarcaClick();

    // The comparator lists' positions.
    enum TComparador { cmpIgual, cmpMaior, cmpMenor, cmpMaiorIgual, cmpMenorIgual, cmpDiferente, cmpEntre };

protected:
    // Empty here: the descendants' restrictions.
    virtual void AdicionarCriterios(ICriteria& Criteria);
    void DoAdicionarCriterios(ICriteria& Criteria);
    void AtualizarOpcoesEstoque2();
    virtual void AtualizarVisibilidadeEstoque();

    // The steps of MontarCriterios, each adding its restriction when its filter is on.
    void CriterioProcura(ICriteria& Criteria, const QString& ColunaCodigo);
    void CriterioInativos(ICriteria& Criteria);
    void CriterioObservacao(ICriteria& Criteria);
    void CriteriosCodigos(ICriteria& Criteria, bool ComMarca);
    void CriterioMarca(ICriteria& Criteria);
    void CriterioLocalizacao(ICriteria& Criteria);
    void CriterioEmBalanco(ICriteria& Criteria);
    // Column compared by the comparator with Valor1, or between both for "Entre".
    static void CriterioComparado(ICriteria& Criteria, const QString& Coluna, int Comparador, const QVariant& Valor1,
                                  const QVariant& Valor2);
    void CriterioData(ICriteria& Criteria);
    void CriterioTipoProduto(ICriteria& Criteria);
    QString ColunaPreco() const;
    bool eventFilter(QObject* Alvo, QEvent* Evento) override;

    // The right-hand column's grid, where a descendant adds its rows.
    QGridLayout* GradeDireita() const { return FGradeDireita; }
    static QComboBox* NovoComparador(QWidget* Pai, const char* Nome);
    // A currency edit of two places showing "0,00".
    static TNumEdit* NovoValor(QWidget* Pai, const char* Nome);
    // A comparison row: E and Valor2 visible exactly when the row is ticked and the comparator is "Entre".
    static void AplicarRegraEntre(QCheckBox* Caixa, QComboBox* Comparador, QWidget* E, QWidget* Valor2);
    // Controles shown while the row is ticked, then the rule above.
    static void MostrarLinha(QCheckBox* Caixa, std::initializer_list<QWidget*> Controles, QComboBox* Comparador,
                             QWidget* E, QWidget* Valor2);

private:
    void CriarComponentes();
    void CodigoExit(int Tipo);
    void PesquisarCodigo(int Tipo);

    QGridLayout* FGradeDireita{};
};
