// Unit uImpressorNF: a saved model-1 note printed on the continuous
// pre-printed forms of a dot-matrix printer. Nothing is drawn: the blanks of
// the form are filled with text and ESC/P codes through the raw output
// (Passthru), and each printed page takes one form number and one fiscal
// stamp from the company's counters, which the note row records.
//
// The counters and the note row are written in a transaction of the print's
// own, committed once the job is with the spooler; any failure before that
// rolls it back and drops the job, so a failed print uses no number.
#pragma once

#include <Currency.h>

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class IConnectionSession;
class TDataSet;
class TSequencias;
class TfrmDlgStatus;
struct TPosicaoCampo;

class IImpressorNF {
public:
    virtual ~IImpressorNF() = default;
    virtual TfrmDlgStatus* GetStatus() const = 0;
    // The caller's status dialog; not owned.
    virtual void SetStatus(TfrmDlgStatus* Status) = 0;
    // Prints note NotaId. Returns without printing when the note does not
    // exist (after a warning) or the user declines a reprint; every other
    // failure raises. No layout reads Opcao.
    virtual void Imprimir(int NotaId, int Opcao) = 0;
};
using IImpressorNFPtr = std::shared_ptr<IImpressorNF>;

class TImpressorNF : public IImpressorNF {
public:
    TfrmDlgStatus* GetStatus() const override { return Status; }
    void SetStatus(TfrmDlgStatus* Valor) override { Status = Valor; }

protected:
    // The message of the attached dialog, when there is one.
    void ExibirStatus(const QString& Mensagem);
    // One print job in a transaction of its own: Paginas writes the job and
    // takes its numbers from the counters it is given; once the spooler has
    // the job MarcarNota records them on the note row (uFormularioNota) and
    // the transaction is committed. Any failure rolls back and drops the job.
    void ImprimirNaSessao(const std::function<void(TSequencias& Numeros)>& Paginas,
                          const std::function<void(IConnectionSession& Sessao)>& MarcarNota);

    // ---- what every layout does the same way
    // The station's note printer chosen (the retry question; No aborts
    // silently), then: false when the note does not exist (warned) or is a
    // reprint the user declined. Tipo: the note's direction.
    static bool PrepararNota(int NotaId, QString& Tipo);
    // The header row's checks: the participant's name and full address.
    static void VerificarParticipante(TDataSet& Cabecalho);
    // The text an item line describes: the service text of a service, the
    // product's description otherwise.
    static QString TextoItem(TDataSet& Item);
    // The lines of Texto wrapped, compacted, at Largura.
    static QStringList Quebrar(const QString& Texto, int Largura);
    // " ", "#" (tax substitution) or "*" (reduced base), then cleared by the
    // product's note observation and the note's CFOP.
    static QString MarcaItem(TDataSet& Item, TDataSet& Cabecalho);
    // The quantity in the unit's format ("KG": the station's mask).
    static QString TextoQuantidade(TDataSet& Item);
    static QString TextoValor(Currency Valor, const QString& Formato);
    // CPF or CNPJ through its mask (by its digits); empty stays empty.
    static QString MascaraDocumento(const QString& Documento, bool SempreCNPJ = false);
    static QString MascaraCEP(const QString& CEP);
    static QString MascaraCFOP(const QString& CFOP);
    // "dd/mm/yy" and the like; a null date gives "".
    static QString TextoData(TDataSet& Dados, const char* Campo, const QString& Formato);
    // The amount in words wrapped at Largura, or none for an amount of zero.
    static QStringList LinhasExtenso(Currency Valor, int Largura);
    // The note's receivables: "documento" (number/instalment), "data_vencto",
    // "valor_nominal".
    static QString SqlDuplicatas();
    // The header row of note :id; Colunas go after the carrier's columns
    // and Juncoes after the join of the order.
    static QString SqlCabecalho(bool Entrada, const QString& Colunas = {}, const QString& Juncoes = {});

    TfrmDlgStatus* Status = nullptr;  // not owned

    // One print in one of the customers' fixed layouts.
    class TImpressaoCliente;
};

// The station's layout: every position from the station file's section
// "Nota Fiscal".
class TImpressorNFPadrao : public TImpressorNF {
public:
    void Imprimir(int NotaId, int Opcao) override;

private:
    class TImpressao;
};

// The two customers' longer forms (11 by 16 inches), every field at a fixed
// place; only the station's DeltaY moves them. One form number a page, no
// fiscal stamp.
class TImpressorNF_Dravonel : public TImpressorNF {
public:
    void Imprimir(int NotaId, int Opcao) override;
};

class TImpressorNF_Solquime : public TImpressorNF {
public:
    void Imprimir(int NotaId, int Opcao) override;
};

class TImpressorNF1Factory {
public:
    TImpressorNF1Factory() = delete;
    // A new printer of the layout the company and the station use: the
    // station's compatibility level 101 prints Solquime's form; level 100
    // with customer profile 16, 30 or 32 Dravonel's; anything else the
    // station's own layout.
    static IImpressorNFPtr CriarImpressor();
};
