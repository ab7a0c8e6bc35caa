// What the fiscal-printer drivers share: a vendor library bound once for the
// process, texts and numbers as the libraries take and give them, the repeat
// question, and the printers' extended-error table (Bematech and Elgin
// printers answer the same 218 codes).
#pragma once

#include <uECF.h>

#include <Currency.h>

#include <QByteArray>
#include <QString>

#include <array>
#include <functional>
#include <vector>

// What every driver carries out of TCustomECF's operations itself, declared
// once: the class body names QD_OPERACOES_ECF under protected, and the
// driver adds the few it alone overrides.
#define QD_OPERACOES_ECF                                                                                               \
    void DoAbrirPortaSerial(const QString& Porta) override;                                                            \
    void DoFecharPortaSerial() override;                                                                               \
    void DoAbrirCupom(IConsumidorEcf& Consumidor, QString& COO) override;                                              \
    void DoVenderItem(const QString& Codigo, const QString& Descricao, Byte Tributacao, int PosicaoAliquota,           \
                      double Quantidade, const QString& Unidade, Currency ValorUnitario, Byte TipoDesconto,            \
                      Currency Desconto, bool TresCasasDecimais) override;                                             \
    void DoVenderItemPorAliquota(const QString& Codigo, const QString& Descricao, Byte Tributacao,                     \
                                 const QString& Aliquota, double Quantidade, const QString& Unidade,                   \
                                 Currency ValorUnitario, Byte TipoDesconto, Currency Desconto, bool TresCasasDecimais) \
        override;                                                                                                      \
    void DoCancelarItem(int Item) override;                                                                            \
    void DoCancelarCupom() override;                                                                                   \
    void DoAcrescimoDescontoItem(int Item, Byte Tipo, Currency Valor) override;                                        \
    void DoEfetuarPagamento(const QString& FormaPgto, const QString& DescricaoAdicional, Currency Valor) override;     \
    void DoTotalizarCupom(Byte Tipo, Currency Valor) override;                                                         \
    void DoFecharCupom(const QString& Mensagem) override;                                                              \
    void DoEstornarFormaPagamento(const QString& FormaOrigem, const QString& FormaDestino, Currency Valor) override;   \
    void DoLeituraX(bool ViaSerial) override;                                                                          \
    void DoReducaoZ() override;                                                                                        \
    void DoReducaoZAjustandoRelogio(TDateTime DataHora) override;                                                      \
    void DoLeituraMFPorData(bool Completa, bool ViaSerial, TDateTime DataInicial, TDateTime DataFinal) override;       \
    void DoLeituraMFPorReducao(const QString& ReducaoInicial, const QString& ReducaoFinal, bool Completa,              \
                               bool ViaSerial) override;                                                               \
    void DoSangria(const QString& Observacao, Currency Valor) override;                                                \
    void DoSuprimento(const QString& FormaPgto, Currency Valor) override;                                              \
    void DoAbrirRelatorioGerencial(int Indice) override;                                                               \
    void DoImprimirRelatorioGerencial(const QString& Texto) override;                                                  \
    void DoFecharRelatorioGerencial() override;                                                                        \
    void DoAbrirComprovanteVinculado(const QString& FormaPgto, int Parcelas, double Valor, const QString& COO)         \
        override;                                                                                                      \
    void DoImprimirComprovanteVinculado(const QString& Texto) override;                                                \
    void DoFecharComprovanteVinculado() override;                                                                      \
    void DoSegundaViaComprovanteVinculado() override;                                                                  \
    void DoAbrirRecebimentoNaoFiscal(const QString& CPF, const QString& Nome, const QString& Endereco) override;       \
    void DoEfetuarRecebimentoNaoFiscal(int IndiceTotalizador, Currency Valor) override;                                \
    void DoIniciarFechamentoRecebimento(Byte Tipo, Currency Valor) override;                                           \
    void DoEfetuarPagamentoRecebimento(const QString& FormaPgto, const QString& Parcelas, Currency Valor,              \
                                       const QString& Descricao) override;                                             \
    void DoFecharRecebimentoNaoFiscal(const QString& Mensagem) override;                                               \
    void DoCancelarRecebimentoNaoFiscal(const QString& CPF, const QString& Nome, const QString& Endereco) override;    \
    TDateTime DoGetDataMudancaSoftwareBasico() override;                                                               \
    TDateTime DoGetDataSoftwareBasico() override;                                                                      \
    void DoGetMFAdicional(QString& Texto) override;                                                                    \
    void DoGetMarca(QString& Texto) override;                                                                          \
    void DoGetModelo(QString& Texto) override;                                                                         \
    void DoGetTipo(QString& Texto) override;                                                                           \
    void DoGetCOO(QString& COO) override;                                                                              \
    void DoGetNumeroSerieECF(QString& Texto) override;                                                                 \
    void DoGetNumeroSerieMFD(QString& Texto) override;                                                                 \
    void DoGetNumeroECF(QString& Texto) override;                                                                      \
    void DoGetNumeroLoja(QString& Texto) override;                                                                     \
    void DoGetVersaoFirmware(QString& Texto) override;                                                                 \
    void DoGetNumeroUsuario(QString& Texto) override;                                                                  \
    void DoGetCodigoNacionalECF(QString& Codigo) override;                                                             \
    void DoGetCCF(QVariant& CCF) override;                                                                             \
    void DoGetCDC(QVariant& CDC) override;                                                                             \
    void DoGetCRG(QVariant& CRG) override;                                                                             \
    void DoGetCNF(QVariant& CNF) override;                                                                             \
    void DoGetCRZ(QString& CRZ) override;                                                                              \
    void DoGetCRO(QString& CRO) override;                                                                              \
    Currency DoGetGrandeTotal() override;                                                                              \
    bool DoGetRZPendente() override;                                                                                   \
    TDateTime DoGetDataHora() override;                                                                                \
    TDateTime DoGetDataMovimento() override;                                                                           \
    bool DoGetLigada() override;                                                                                       \
    Word DoGetStatus() override;                                                                                       \
    Word DoGetFlagsFiscais() override;                                                                                 \
    IDadosUltimaRZPtr DoGetDadosUltimaRZ() override;                                                                   \
    TDateTime DoGetDataHoraUltimaRZ() override;                                                                        \
    Currency DoGetVendaBruta() override;                                                                               \
    Currency DoGetTotalSangrias() override;                                                                            \
    Currency DoGetTotalSuprimentos() override;                                                                         \
    Currency DoGetSubTotal() override;                                                                                 \
    void DoDownloadSB(const QString& Arquivo) override;                                                                \
    void DoGetVersaoSB(QString& Versao) override;                                                                      \
    IMeiosPgtoPtr DoGetMeiosPgto() override;                                                                           \
    void DoGetCOOInicialFinal(QString& COOInicial, QString& COOFinal) override;                                        \
    void DoGetAliquotas(TDoubleArray& Aliquotas) override;                                                             \
    Byte DoGetDocumentoAberto() override;                                                                              \
    bool DoGetDocumentoCancelavel() override;                                                                          \
    void DoAbrirGaveta() override;                                                                                     \
    bool DoGetGavetaAberta() override;                                                                                 \
    bool DoGetPossuiGuilhotina() override;                                                                             \
    void DoAcionarGuilhotina() override;                                                                               \
    void DoProgramarFormasPgto(const TFormasPgtoEcfArray& Formas) override;                                            \
    void DoProgramarLinhasEntreCupons(int Linhas) override;                                                            \
    void DoAberturaDoDia(const QString& FormaPgto, Currency Valor) override;                                           \
    void DoEntrarModoTEF() override;                                                                                   \
    void DoSairModoTEF() override;                                                                                     \
    void DoGerarEspelhoMFDPorData(QString& Arquivo, const QString& Usuario, TDateTime DataInicial,                     \
                                  TDateTime DataFinal) override;                                                       \
    void DoGerarEspelhoMFDPorCOO(QString& Arquivo, const QString& COOInicial, const QString& COOFinal,                 \
                                 const QString& Usuario) override;                                                     \
    void DoGerarArquivoMFDPorData(QString& Arquivo, const QString& Usuario, TDateTime DataInicial,                     \
                                  TDateTime DataFinal, Byte TipoGeracao, Byte UnicoArquivo) override;                  \
    void DoGerarArquivoMFDPorCOO(QString& Arquivo, const QString& COOInicial, const QString& COOFinal,                 \
                                 const QString& Usuario, Byte TipoGeracao) override;                                   \
    void DoDownloadMF(const QString& Arquivo) override;                                                                \
    bool DoGerarIdentificacaoPAFECF(const TIdentificacaoPAFECF& Valores) override;                                     \
    void DoGetArquivoRelatorio(Byte Tipo, QString& Arquivo) override;                                                  \
    void DoConfigurarPorta(const QString& Porta, const QString& BaudRate) override;

namespace uEcfComum {

// A row of the extended-error table.
struct TErroEcfRec {
    int Codigo;
    const char* Mensagem;
};
// Codes 1 to 218, row N with code N.
const std::array<TErroEcfRec, 218>& ErrosEcf();

// A vendor library the driver objects of the process share: the first one
// binds it, the last one destroyed frees it.
class TBibliotecaEcf {
public:
    // Arquivo: the vendor's file ("DarumaFramework.dll"), named in messages;
    // Base: the shared object here, "lib<Base>.so" in the program's folder
    // or else where the loader searches. Nomes: the entry points in the order
    // they are bound.
    TBibliotecaEcf(const char* Arquivo, const char* Base, std::vector<const char*> Nomes);
    TBibliotecaEcf(const TBibliotecaEcf&) = delete;
    TBibliotecaEcf& operator=(const TBibliotecaEcf&) = delete;

    int Cargas() const { return FCargas; }
    // Counts a driver object in; the first binds, Verificar raising for an
    // entry point the library lacks. A failure frees what was bound and
    // leaves the count as it was, so a later object binds afresh.
    void Carregar(void (*Verificar)(const void*, const char*));
    // Counts a driver object out; the last one clears the entry points and
    // frees the library.
    void Descarregar();

    // Calls entry point Ponto with the arguments as given: texts as
    // zero-terminated Windows-1252 bytes, buffers as char*, integers and
    // integer variables.
    template <class... TArgs>
    int Chamar(int Ponto, TArgs... Args) const {
        using TFuncao = int (*)(TArgs...);
        return reinterpret_cast<TFuncao>(FPontos[std::size_t(Ponto)])(Args...);
    }

private:
    void Liberar();

    QString FArquivo;
    QString FBase;
    std::vector<const char*> FNomes;
    int FCargas = 0;
    void* FHandle = nullptr;
    std::vector<void*> FPontos;
};

QByteArray Bytes(const QString& Texto);
// A text buffer the library fills: Tamanho characters and a terminator.
QByteArray Buffer(int Tamanho, char Preenchimento = ' ');
// The buffer's text up to its first NUL.
QString Lido(const QByteArray& Buffer);

// Amounts with two decimals and the decimal comma ("1234,50").
QString Dinheiro(double Valor);
// The amount cut (not rounded) to cents first.
QString Truncado(Currency Valor);
qint64 EmCentavos(Currency Valor);

// What a printer answer that is no number raises: the platform's conversion
// error, saying in Portuguese which answer and field it was.
[[noreturn]] void RespostaInvalida(const QString& Campo, const QString& Texto);
int Inteiro(const QString& Texto, const QString& Campo);
// An answer read as a number of cents (at most 15 digits besides leading
// zeros: a printer's largest amount).
Currency Centavos(const QString& Texto, const QString& Campo);
// The same, an answer that is no number counting as 0.
Currency CentavosOuZero(const QString& Texto);

// The rate of a sold item as the libraries name it; Aliquota is the rate's
// position ("03") or the printer's own name for it.
QString TextoAliquota(Byte Tributacao, const QString& Aliquota);
// "%" for a percentage, "$" for an amount.
QString Sinal(bool Percentual);
// "ddmmyy", and "hhnnss" when ComHora, as the printers keep them; a text
// that is no date (and time) raises, naming Campo.
TDateTime DataDoECF(const QString& Campo, const QString& Data, bool ComHora = false, const QString& Hora = {});
// A rate position with two digits ("%.2d").
QString DoisDigitos(int Valor);

// Removes every tag of Tags from Texto, in any letter case.
QString SemMarcas(QString Texto, std::initializer_list<const char*> Tags);

// The question "Erro ECF" after the command that failed with Erro: true when
// the user asks Pergunta to send it again; a silent abort when not. With
// nobody to ask (a batch), Erro is raised: the batch's answer is no, and it
// must learn why.
bool PerguntarNovamente(const TPergunta& Pergunta, const EECFError& Erro, const QString& Mensagem);
// "Ocorreu um erro ao tentar <Acao>: <Erro> … tentar novamente?"
bool PerguntarNovamente(const TPergunta& Pergunta, const QString& Acao, const EECFError& Erro);

// ST1 of the printer's answer: the first error bit from the highest raises
// (the number followed by the bit's text); 64 and 2 never do.
void VerificarBitsST1(int ST1);
// The extended error ST3 (0 passes): its row of ErrosEcf, or "Erro
// desconhecido (<Fabricante>): <ST3>"; Codigo is ST3.
void VerificarErroST3(int ST3, const QString& Fabricante);

// ---- What the Bematech and Elgin libraries take and answer alike ----------------------

// An item's discount or surcharge: "D" or "A", "$" or "%", and the value in
// hundredths (eight digits for an amount, four for a percentage); all empty
// for an unknown Tipo.
struct TAcrescimoDescontoMfd {
    QString Tipo;
    QString Sinal;
    QString Valor;
};
TAcrescimoDescontoMfd AcrescimoDescontoMfd(Byte Tipo, Currency Valor);
// The start of a non-fiscal receipt's closing for Tipo 0 to 3: "D" or "A",
// "$" or "%", then the surcharge and the discount ("0" for the other one),
// the amount truncated.
struct TFechamentoRecebimentoMfd {
    const char* Tipo;
    QString Sinal;
    QString Acrescimo;
    QString Desconto;
};
TFechamentoRecebimentoMfd FechamentoRecebimentoMfd(Byte Tipo, Currency Valor);
// The status bits ST1 shows (end of paper, little paper, error, coupon open).
Word StatusDeST1(int ST1);
// The fiscal flags of the library's integer of fiscal flags.
Word FlagsFiscaisMfd(int Flags);
// The open document from the extended status; FlagsFiscais is asked only
// when the status names none.
Byte DocumentoAbertoMfd(int Status, const std::function<Word()>& FlagsFiscais);
// The answer of the "is it on" question: 1 is on; 0, -5, -4 (naming the
// settings file Ini) and -1 raise; any other code is off.
bool LigadaMfd(int Codigo, const QString& Ini);
// A first or last COO that came blank is "000000".
void COOsOuZeros(QString& COOInicial, QString& COOFinal);

void AdicionarTotalizador(const ITotalizadoresPtr& Totalizadores, const QString& Codigo, double Aliquota,
                          Currency Valor);

}  // namespace uEcfComum
