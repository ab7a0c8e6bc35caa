// Unit uCadProdutosPorCompra: the items of a supplier's note that no product
// of ours matches, completed by the user and registered as new products, each
// with its link from the supplier's code (produtos_fornecedor). The rows the
// caller hands over are the baseline the undo actions return to.
#pragma once

#include <DBClient.h>
#include <dmConnection.h>
#include <uPergunta.h>

#include <QList>
#include <QObject>
#include <QString>
#include <QVariantList>

#include <vector>

class TCadProdutosPorCompra : public QObject {
    Q_OBJECT
public:
    explicit TCadProdutosPorCompra(QObject* Owner = nullptr, TDBContext Ctx = TDBContext::Compartilhado());
    ~TCadProdutosPorCompra() override;

    TClientDataSet cdsItens;
    // "Proibir código de barras inválido": an invalid barcode refuses the save
    // instead of asking.
    bool ProibirCodBarrasInvalido = true;
    // Warnings of the look-ups and the questions of the save.
    TPergunta OnPergunta;

    // True when the company generates product codes ("(Auto)" in new rows).
    static bool CodigosGerados();
    // Appends a row with the start values (factor 1, rate 0, own code).
    void NovaLinha();
    // The rows as they are now become the baseline.
    void FixarBase();
    void DesfazerTodas();
    void DesfazerSelecionados(const QList<int>& Linhas);  // RecNo of each row
    void CopiarValorParaTodos(const QString& Campo);
    void CopiarValorParaSelecionados(const QString& Campo, const QList<int>& Linhas);

    // Raises the first problem of the rows (nothing written); false when the
    // user declined to go on past an invalid barcode.
    bool ValidarItens();
    // Validates, then registers one product and its link per row, each row
    // committed on its own; a row whose own code is a product already is
    // skipped. False when the validation was declined; a failing row raises
    // with the rows before it kept.
    bool Gravar();

private:
    void CriarCampos();
    void ProcurarDescricao(TField& Campo);
    void ValidarReferencia(TField& Campo);
    void Restaurar(int Linha);
    QString PosicaoDaAliquota(double Percentual) const;  // empty: none
    TDBContext Ctx;
    std::vector<QVariantList> FBase;
    bool FRestaurando = false;
};
