// Unit fmDlgParamRelComprasVendas: the dialogs of the listings of
// repComprasVendas: "Vendas Por Fornecedor" (by supplier or manufacturer),
// "Relatório de Vendas por Cliente", "Vendas x Compras", "Compras por
// Fornecedor", "Clientes que não compram a mais de N dias", and the product
// listings "Relatório de produtos semelhantes" and "Produtos sem saída a
// mais de N dias". Each Ok runs
// its report and the dialog stays open; a code the registry lacks is
// refused where it was typed, since the listing would otherwise be empty or
// wider than asked.
#pragma once

#include <fmDlgOkCancelHelpApp.h>

#include <QList>

#include <functional>
#include <vector>

class QCheckBox;
class QRadioButton;
class QSpinBox;
class QToolButton;
class QVBoxLayout;
class TfmePeriodo;
class TztEdit;

// A code beside its search button and the name it finds.
struct TCampoCodigo {
    TztEdit* Codigo{};
    QToolButton* Busca{};
    TztEdit* Nome{};
};

// The period frame and the dialog's common wiring: Ok runs Executar.
class TfrmDlgParamRelComprasVendas : public TfrmDlgOkCancelHelpApp {
    Q_OBJECT
public:
    TfmePeriodo* fmePeriodo1{};
    void btnOkClick();

protected:
    TfrmDlgParamRelComprasVendas(QWidget* Owner, const QString& Nome, const QString& Caption, bool ComPeriodo);
    virtual void Executar() = 0;
    void FormKeyDown(Word& Key, TShiftState Shift) override;
    // The code row under Rotulo; Buscar runs on the button and on F3 in the code.
    TCampoCodigo CampoCodigo(const QString& Rotulo, const QString& Nome, const QString& Dica,
                             std::function<void()> Buscar, std::function<void()> Sair);
    // Two or more choices in a titled group, the first under Nome.
    QList<QRadioButton*> Opcoes(const QString& Titulo, const QString& Nome, const QStringList& Textos, int Marcada);
    QVBoxLayout* Layout() const { return FLayout; }
    // The "A Quantos Dias:" row (0 to 9999, 30 at first) and the "never
    // sold" box, ticked, of the listings of N days.
    QSpinBox* CampoDias();
    QCheckBox* CaixaSemData(const QString& Texto);
    // The product typed in Campo, Null when empty; unknown: refused.
    QVariant ProdutoInformado(const TCampoCodigo& Campo);
    void SairProduto(const TCampoCodigo& Campo);
    void BuscarProduto(const TCampoCodigo& Campo);

private:
    QVBoxLayout* FLayout{};
    std::vector<std::pair<TztEdit*, std::function<void()>>> FBuscas;
};

class TfrmDlgParamRelVendasPorFornecedor : public TfrmDlgParamRelComprasVendas {
    Q_OBJECT
public:
    explicit TfrmDlgParamRelVendasPorFornecedor(QWidget* Owner = nullptr);
    static void Abrir();
    TCampoCodigo Produto, Fornecedor, Fabricante;
    QRadioButton *radFornecedor{}, *radFabricante{}, *radQtde{}, *radValor{};

protected:
    void Executar() override;

private:
    void rgpFiltroClick();
    void SairParticipante(const TCampoCodigo& Campo, bool Fabricante);
    void BuscarParticipante(const TCampoCodigo& Campo, bool Fabricante);
};

class TfrmDlgParamRelVendasPorCliente : public TfrmDlgParamRelComprasVendas {
    Q_OBJECT
public:
    explicit TfrmDlgParamRelVendasPorCliente(QWidget* Owner = nullptr);
    static void Abrir();
    TCampoCodigo Cliente;
    QRadioButton *radSintetico{}, *radAnalitico{};

protected:
    void Executar() override;
};

class TfrmDlgParamRelCompVendasXCompras : public TfrmDlgParamRelComprasVendas {
    Q_OBJECT
public:
    explicit TfrmDlgParamRelCompVendasXCompras(QWidget* Owner = nullptr);
    static void Abrir();
    QCheckBox *chkRomaneiosVenda{}, *chkNotasVenda{}, *chkCuponsVenda{}, *chkRomaneiosCompra{}, *chkNotasCompra{};

protected:
    void Executar() override;
};

class TfrmDlgParamRelComprasPorFornecedor : public TfrmDlgParamRelComprasVendas {
    Q_OBJECT
public:
    explicit TfrmDlgParamRelComprasPorFornecedor(QWidget* Owner = nullptr);
    static void Abrir();
    TCampoCodigo Produto, Fornecedor;
    QList<QRadioButton*> rgpOrdemNF, rgpOrdemItems, rgpOrdemForn;

protected:
    void Executar() override;
};

class TfrmDlgParamRelClienteNaoCompraNDias : public TfrmDlgParamRelComprasVendas {
    Q_OBJECT
public:
    explicit TfrmDlgParamRelClienteNaoCompraNDias(QWidget* Owner = nullptr);
    static void Abrir();
    QSpinBox* edtDias{};
    QList<QRadioButton*> rgpOrdem, rgpTipoOrdem;
    QCheckBox* chkSemData{};

protected:
    void Executar() override;
};

// The product, group, usual supplier and manufacturer whose similar products
// are listed. A product code no product has is refused where it was typed;
// the other codes only show that the registry lacks them, and still filter.
class TfrmDlgParamRelProdutosSemelhantes : public TfrmDlgParamRelComprasVendas {
    Q_OBJECT
public:
    explicit TfrmDlgParamRelProdutosSemelhantes(QWidget* Owner = nullptr);
    static void Abrir();
    TCampoCodigo Produto, Classe, Fornecedor, Fabricante;
    // The report's array: product code, group, supplier, manufacturer (Null: unused).
    void ObterParametros(QVariant& Parametros);

protected:
    void Executar() override;

private:
    // Leaving a group, supplier or manufacturer code: its name, or Ausente
    // with the focus back for a code above zero the registry lacks.
    void SairCodigo(const TCampoCodigo& Campo, QString (*Nome)(const QVariant&), const QString& Ausente);
    void BuscarCodigo(const TCampoCodigo& Campo, const QString& Programa, const QString& Filtro);
};

class TfrmDlgParamRelProdutosSemSaida : public TfrmDlgParamRelComprasVendas {
    Q_OBJECT
public:
    explicit TfrmDlgParamRelProdutosSemSaida(QWidget* Owner = nullptr);
    static void Abrir();
    QSpinBox* edtDias{};
    QList<QRadioButton*> rgpOrdem, rgpTipoOrdem;
    QCheckBox* chkSemData{};

protected:
    void Executar() override;
};
