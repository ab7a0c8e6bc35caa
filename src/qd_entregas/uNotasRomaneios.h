// Unit uNotasRomaneios: the packing slip of a stored fiscal note. The note
// screens print it through TRomaneioNota::ImprimirRomaneio with the note's id
// and a layout code; the factory picks the layout (the company's customer
// code replaces some), the layout validates the note and prints it, and only
// a slip that was validated and handed to the printer marks the note
// (lromaneio_impresso). A refused or failed slip leaves the note as it was,
// so printing it later needs no supervisor.
//
// The text layouts write raw bytes of the ESC/P family through the
// pass-through services (Passthru) to the station's slip printer
// ("ImpressoraOrcamento.Nome_Imp_Padrao"). What needs a person (the question
// when no printer is installed, a supervisor's release, the inkjet reports)
// comes from the screens through Servicos(), set at start-up; unset, nobody
// answers and nothing is granted.
#pragma once

#include <Currency.h>
#include <System.h>
#include <uPergunta.h>

#include <QList>
#include <QString>

#include <functional>
#include <memory>

class TNotas;
class TClientes;
class TVendedores;
class TProdutos;
class TFornecedores;
class TContas;
class TCFOPs;
class TFormasPgto;
class TRomaneioNota;

// What the slips need from the screens.
struct TServicosRomaneio {
    // The question "Não há nenhuma impressora instalada…"; unset answers No.
    TPergunta Perguntar;
    // A supervisor's release (AutorizarSupervisor); unset grants nothing.
    std::function<bool(QString& Supervisor, bool SempreSolicitar)> AutorizarSupervisor;
    // The report layouts (inkjet slips and the delivery note) drawn by the
    // screens' report engine: Modelo is the layout code after the customer
    // code's replacement (1 outbound, 2 inbound, 3 delivery note, 21 the
    // delivery note of customer code 21). True when the report reached the
    // printer or the preview. Unset, those layouts are refused.
    std::function<bool(TRomaneioNota& Romaneio, int Modelo)> ImprimirRelatorio;
};
TServicosRomaneio& ServicosRomaneio();

class TRomaneioNota {
public:
    // Keeps Notas (not owned) and creates the seven look-ups.
    explicit TRomaneioNota(TNotas& Notas);
    virtual ~TRomaneioNota();
    TRomaneioNota(const TRomaneioNota&) = delete;
    TRomaneioNota& operator=(const TRomaneioNota&) = delete;

    // The slip of note NotaID (of the current company) in layout Modelo. A
    // note not found raises EValidationError "Selecione um documento válido e
    // tente novamente."; a refusal of the layout, an unknown code and a
    // printing error reach the caller and leave the note unmarked. The mark is
    // written and committed in a session of its own. An audit line the
    // database refused raises Exception after the mark, naming the cause.
    static void ImprimirRomaneio(int NotaID, Byte Modelo);

    virtual void Imprimir() = 0;
    // Refuses what may not have a slip: EValidationError with the message.
    virtual void Validar();
    void Executar();

    // Whether the last Imprimir handed the slip to the printer (or the
    // preview): the condition of the mark.
    bool Impresso() const { return FImpresso; }
    // Why the last Executar's audit line was not written; empty when it was.
    QString FalhaLog() const { return FFalhaLog; }

    TNotas& Notas() { return FNotas; }
    TClientes& Clientes() { return *FClientes; }
    TVendedores& Vendedores() { return *FVendedores; }
    TProdutos& Produtos() { return *FProdutos; }
    TFornecedores& Fornecedores() { return *FFornecedores; }
    TContas& Contas() { return *FContas; }
    TCFOPs& CFOPs() { return *FCFOPs; }
    TFormasPgto& FormasPgto() { return *FFormasPgto; }

    // The audit line of the slip: Prefixo, the note's number, the party's
    // code (five digits) and name, date of issue and value. It raises
    // nothing (the layouts write it from scope guards and once the job is
    // out): the first failure is kept in FalhaLog, which ImprimirRomaneio
    // raises after the mark.
    void GravarLog(const QString& Prefixo, const QString& CodigoParte, const QString& NomeParte);
    void GravarLog(const QString& Prefixo);  // the note's customer
    // Balance and limit of the account of the note's customer; left as they
    // came when there is none.
    void SaldoLimiteCliente(Currency& Saldo, Currency& Limite);

protected:
    // Refuses with Mensagem a reprint that a supervisor does not release
    // (customer code 21 only).
    void ValidarReimpressao(const QString& Mensagem);
    void ValidarCadastrada();
    bool FImpresso = false;

private:
    QString FFalhaLog;
    TNotas& FNotas;
    std::unique_ptr<TFormasPgto> FFormasPgto;
    std::unique_ptr<TCFOPs> FCFOPs;
    std::unique_ptr<TClientes> FClientes;
    std::unique_ptr<TVendedores> FVendedores;
    std::unique_ptr<TProdutos> FProdutos;
    std::unique_ptr<TFornecedores> FFornecedores;
    std::unique_ptr<TContas> FContas;
};

class TRomaneioFactory {
public:
    // The layout of code Modelo on Notas; any other code raises Exception
    // "Modelo de Romaneio não implementado".
    static std::unique_ptr<TRomaneioNota> CriarRomaneio(Byte Modelo, TNotas& Notas);
};

// The text slips: printer choice and the print job around ImprimirLinhas.
class TRomaneioMatricial : public TRomaneioNota {
public:
    using TRomaneioNota::TRomaneioNota;
    // Chooses the slip printer (the application's printer comes back after),
    // opens a job with ESC @ and ESC x 0, the head at line 0, and calls
    // ImprimirLinhas; its error aborts the job and reaches the caller. No
    // printer installed and the question answered No: nothing printed.
    void Imprimir() override;
    virtual void ImprimirLinhas() = 0;
};

// The paged 132-column slip for continuous forms (layout 0).
class TRomaneioSaidaPadrao : public TRomaneioMatricial {
public:
    using TRomaneioMatricial::TRomaneioMatricial;
    void ImprimirLinhas() override;

protected:
    virtual QString LinhaRomaneio();
    virtual QString LinhaAtencao() const;
    // Balance and limit of the customer's account; zero without one.
    virtual void SaldoLimite(Currency& Saldo, Currency& Limite);
};

// Customer code 21: the customer's delivery route in the title.
class TRomaneioSaidaVantreck : public TRomaneioSaidaPadrao {
public:
    using TRomaneioSaidaPadrao::TRomaneioSaidaPadrao;

protected:
    QString LinhaRomaneio() override;
    QString LinhaAtencao() const override;
    void SaldoLimite(Currency& Saldo, Currency& Limite) override;
};

// The roll-printer slips: one page, then the station's feed lines
// ("Dispositivos.LinhasAvancar") so that the paper can be torn off.
class TRomaneioBobina : public TRomaneioMatricial {
public:
    using TRomaneioMatricial::TRomaneioMatricial;

protected:
    // The product code the company prints (reference or code) and the
    // line's description (the service's when typed, else the product's).
    QString CodigoProduto();
    QString DescricaoLinha();
    QString DescricaoCFOP();
    QString Transportador();  // "00012 - NAME", empty without a carrier
    // The lines from the date to the note's remark, the same in the 56- and
    // 66-column slips: text and whether it is bold. Regua is the rule of the
    // slip's width and Destino the destination's.
    struct TLinha {
        QString Texto;
        bool Negrito = false;
    };
    QList<TLinha> Cabecalho(const QString& Fantasia, const QString& Regua, const QString& Destino);
};

// 56 columns (layout 4).
class TRomaneioSaidaBobina : public TRomaneioBobina {
public:
    using TRomaneioBobina::TRomaneioBobina;
    void ImprimirLinhas() override;
};

// 66 columns for printers with ESC/POS justification (layout 4, customer code 24).
class TRomaneioSaidaOMQ : public TRomaneioBobina {
public:
    using TRomaneioBobina::TRomaneioBobina;
    void ImprimirLinhas() override;
};

// 48 columns: the note's mirror, also of a consumer's note (layout 5).
class TRomaneioSaidaEspelho : public TRomaneioBobina {
public:
    using TRomaneioBobina::TRomaneioBobina;
    void Validar() override;
    void ImprimirLinhas() override;
};

// The route's description, empty when no route has that id.
QString ObterDescricaoRota(const QString& RotaID);

// The layouts drawn by the screens' report engine (ServicosRomaneio()).
class TRomaneioRelatorio : public TRomaneioNota {
public:
    TRomaneioRelatorio(TNotas& Notas, int Modelo) : TRomaneioNota(Notas), FModelo(Modelo) {}
    // The delivery-note set (3, and 21) also refuses a note without customer.
    void Validar() override;
    // Hands the note to the report and writes the audit line, also on error.
    void Imprimir() override;
    int Modelo() const { return FModelo; }
    bool NotaEntrega() const;

private:
    int FModelo;
};
