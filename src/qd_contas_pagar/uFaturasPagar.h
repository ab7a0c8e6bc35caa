// Unit uFaturasPagar: a supplier invoice (kind "P") in memory and its
// writes: the supplier's inbound notes it groups, the payables that pay
// them, and the new payables launched for what remains. The invoice screen
// keeps one and shows it; every statement runs in the screen's session, and
// the caller commits or rolls back. Amounts are Currency throughout.
#pragma once

#include <uFaturas.h>

#include <Currency.h>
#include <System.h>
#include <dmConnection.h>

#include <QString>
#include <QVariant>

#include <optional>
#include <vector>

// What "Lançar Título" types for a new payable of the invoice.
struct TNovoTituloFatura {
    QString TipoDoc;  // code of the kind; empty when none was chosen
    QString Documento;
    TDateTime Emissao;
    TDateTime Vencimento;
    Currency Valor;
};

class TFaturaPagar : public TCabecalhoFatura, public TItensFatura {
public:
    explicit TFaturaPagar(IConnectionSession& Sessao);

    // The stored payables invoice numbered Numero ("000123"); false (and a
    // new, empty invoice) when there is none.
    bool Carregar(int Numero);
    // A new invoice of today by the current company and user.
    void Nova();
    bool EhNova() const { return FId.isNull(); }
    QVariant Id() const { return FId; }

    QVariant FornecedorId;  // stored as the invoice's cliente_id

    // The supplier's inbound notes of the period, regular or regular out of
    // time, that belong to no invoice of any kind.
    std::vector<TNotaFatura> PesquisarNotas(TDateTime Inicio, TDateTime Fim) const;
    // The inbound note of that number (padded to six digits, as typed
    // numbers are), regular or regular out of time; none when missing or cancelled.
    std::optional<TNotaFatura> LocalizarNota(int Numero) const;
    // The supplier's open payables issued in the period that belong to no
    // payables invoice.
    std::vector<TTituloFatura> PesquisarTitulos(TDateTime Inicio, TDateTime Fim) const;
    // The notes' total less the titles' total, to the cent (halves up).
    Currency CalcularResto() const;

    // Inserts the payable T for the invoice's supplier (open, situation "O",
    // priority high, no account moved) and includes it; EValidationError
    // with the screen's message for what is missing, or when nothing
    // remains to be paid.
    void LancarTitulo(const TNovoTituloFatura& T);

    // Writes the header numbered Numero ("12" is stored "000012") and its
    // items. A number another payables invoice holds, or a note or title
    // another invoice holds, is refused in Portuguese. Gravar and Excluir
    // raise ESecurityError naming the option, first, without the right of
    // "LANFATURASPAGA".
    void Gravar(const QString& Numero);
    // Deletes the stored invoice; its items go with it, its payables stay.
    // Asks the right to delete on "LANFATURASPAGA" besides the access.
    void Excluir();

    static QString NumeroFatura(int Numero);  // "000123"

private:
    IConnectionSession& FSessao;
    QVariant FId;

    void GravarCabecalho(const QString& Numero);
};
