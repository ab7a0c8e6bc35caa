// The family interface of the bank layouts. One object per bank knows its
// field lengths, own-number check digit, barcode free field and code tables;
// a bank layout sets its constructor values and overrides what differs. The
// base also computes what every bank shares: the due-date factor, the
// 44-digit barcode and the 47-digit digitable line.
#pragma once

#include "KitBoletoTipos.h"
#include "KitCalcDigito.h"
#include "KitCnabRegistro.h"

#include <Currency.h>
#include <System.h>

#include <QString>
#include <QStringList>

class TKitBanco;
class TKitCedente;
class TKitTitulo;
namespace KitCnabLeitura {
class TLinhaRetorno;
}

// What one remittance counts while its records are written. Each remittance
// generation starts it afresh, so a file that failed half-way or the file
// written before never leaks its counts or sums into the next one.
struct TKitRemessaLote {
    int QtdRegistrosLote = 0;   // the records of the batch so far (or per title, as the layout says)
    int QtdTitulosLote = 0;
    Currency ValorTotalLote;
    int Sequencia = 0;          // the last record's sequence number, for layouts that keep their own
    int NumeroRemessa = 0;      // the file's number, for layouts whose details and trailer repeat it
    // The FEBRABAN batch trailer's titles and value by collection kind:
    // simple, bound, pledged, discounted.
    int QtdTitulosCarteira[4] = {};
    Currency ValorCarteira[4] = {};
};

class TKitBancoClass {
public:
    explicit TKitBancoClass(TKitBanco* AOwner);
    virtual ~TKitBancoClass() = default;
    TKitBancoClass(const TKitBancoClass&) = delete;
    TKitBancoClass& operator=(const TKitBancoClass&) = delete;

    int Digito = 0;
    QString Nome = QStringLiteral("Não definido");
    int Numero = 0;
    TKitCalcDigito CalcDigito;
    int TamanhoAgencia = 4;
    int TamanhoCarteira = 0;
    // The wallet goes as digits into the barcode's free field (and the own
    // number's check digit): ConferirTitulo refuses one of another size.
    bool CarteiraNoCodigoBarras = false;
    int TamanhoConta = 10;
    int TamanhoMaximoNossoNum = 10;
    int TamanhoNumeroDocumento = 15;
    QStringList OrientacoesBanco;
    QString CodigosMoraAceitos = QStringLiteral("12");
    QString CodigosGeracaoAceitos = QStringLiteral("0123456789");
    int NumeroCorrespondente = 0;
    int LayoutVersaoArquivo = 0;
    int LayoutVersaoLote = 0;
    int CasasDecimaisMoraJuros = 2;
    int PesoInicialDV = 0;   // 0: the calculator's default weight
    int PesoFinalDV = 0;
    int PesoAtualDV = 0;
    QString IdentificacaoSistema;
    QString DensidadeGravacao;
    int TamanhoSequenciaArquivo = 2;

    TKitBanco* KitBanco() const { return FKitBanco; }
    // The counts of the remittance being written; IniciarRemessa starts them
    // from zero, and the component calls it before each file's header.
    TKitRemessaLote& Remessa() { return FRemessa; }
    const TKitRemessaLote& Remessa() const { return FRemessa; }
    void IniciarRemessa() { FRemessa = TKitRemessaLote(); }

    // The virtual operations, in the family's order.
    virtual QString GetLocalPagamento();
    // Modulo 11 over 43 digits; a result of 0, 10 or 11 becomes "1".
    virtual QString CalcularDigitoCodigoBarras(const QString& CodigoBarras);
    // Days since 03/07/2000 in cycles of 9000 from 1000; "0000" without a
    // date; a date before 03/07/2000 is refused.
    virtual QString CalcularFatorVencimento(TDateTime DataVencimento);
    // The interest's digits at CasasDecimaisMoraJuros: the rate when the
    // interest code (CodigoMoraJuros) is "2", the monthly rate, else the money.
    virtual QString FormatarValorMoraJuros(int Tamanho, const TKitTitulo& Titulo);
    // The interest field of a remittance record: the title's rate when the
    // layout's interest code written beside it is one of a rate (EmTaxa), else
    // its money, at Casas decimals. A title holding its interest in the other
    // one (a rate where the layout takes money a day) is refused, naming the
    // field and the title: written as it is, the bank would charge another
    // interest or none.
    // Whether the interest code written is one of a rate: Taxa is, Valor (money a
    // day) is not, FEBRABAN's by default; any other (exempt, a bank's own) says
    // nothing, and the title's kind decides.
    static bool JurosEmTaxa(const TKitTitulo& Titulo, const QString& Codigo, QStringView Valor = u"1",
                            QStringView Taxa = u"2");
    KitCnabRegistro::TCampoCnab CampoMoraJuros(int Posicao, int Tamanho, const char* Nome, const TKitTitulo& Titulo,
                                               bool EmTaxa, int Casas = 2) const;
    // The money a day a field of money a day takes: a month's money is its
    // thirtieth, refused where that is no whole centavo.
    Currency JurosPorDia(int Posicao, const char* Nome, const TKitTitulo& Titulo) const;
    // That refusal alone, for a layout that writes a figure worked out of the interest.
    void ConferirMoraJuros(int Posicao, const char* Nome, const TKitTitulo& Titulo, bool EmTaxa) const;
    // The fine as the per-cent figure, at Casas places, that a layout taking
    // no money writes: a fixed fine only when that figure charges the same
    // cents on the title's value, a rate only when those places hold the one
    // the slip prints; any other is refused, naming the field, rather than
    // registered at a fine the slip does not print.
    double PercentualMultaExato(int Posicao, const char* Nome, const TKitTitulo& Titulo, int Casas = 2) const;
    // The fine in money, for a layout that takes no rate: the fixed value, or
    // the rate applied to the title's value.
    static Currency ValorMulta(const TKitTitulo& Titulo);
    // The day the fine starts: its own date, or the day after the due date.
    static TDateTime DataInicioMulta(const TKitTitulo& Titulo);
    virtual QString MontarDoctoNossoNumero(TKitTitulo& Titulo);
    virtual QString FormatarDigitoNossoNumero();
    // The bank's 25-digit free field of the barcode; refused in the base.
    virtual QString MontarCampoLivre(TKitTitulo& Titulo);
    virtual void DefinirNossoNumeroEDigito(TKitTitulo& Titulo, QString& NossoNumero, QString& Digito);
    virtual QString EspecieDocToCodigo(const TKitTitulo& Titulo);
    virtual QString TipoSacadoToCodigo(const TKitTitulo& Titulo);
    virtual QString TipoAvalistaToCodigo(const TKitTitulo& Titulo);
    virtual QString ResponEmissaoToCodigo400(const TKitTitulo& Titulo);
    virtual QString InstrucaoProtesto400(const TKitTitulo& Titulo);
    virtual QString CaracTituloToCodigo(const TKitTitulo& Titulo);
    virtual QString CodigoProtestoNegativacao(const TKitTitulo& Titulo);
    virtual QString TipoDiasProtestoToCodigo(const TKitTitulo& Titulo);
    virtual QString AceiteToCodigo(const TKitTitulo& Titulo);
    virtual QString CodigoMoraJuros(const TKitTitulo& Titulo);
    virtual QString DataMoraJuros(const TKitTitulo& Titulo, const QString& Formato);
    virtual QString CodigoDesconto(const TKitTitulo& Titulo);
    virtual QString DataDesconto(const TKitTitulo& Titulo, const QString& Formato);
    // FEBRABAN's fine code: "1" a value, "2" a percentage, "0" none.
    virtual QString CodigoMulta(const TKitTitulo& Titulo);
    // FEBRABAN's CNAB 240 discount code for a discount of kind Tipo: "0"
    // without a value; kind 0 is a value until Data ("1"), or a day when it
    // has no date ("3"); the other kinds are their own codes.
    QString CodigoDescontoFebraban(TKitTipoDesconto Tipo, Currency Valor, TDateTime Data);
    // FEBRABAN's CNAB 240 protest code and days from the title's protest
    // date: "1" calendar or "2" business days after the due date, "3" none.
    QString CodigoProtestoFebraban(const TKitTitulo& Titulo) const;
    int PrazoProtestoFebraban(const TKitTitulo& Titulo) const;
    virtual QString DataMulta(const TKitTitulo& Titulo, const QString& Formato);
    virtual QString ExtrairNossoNumeroRetorno(const QString& Linha);
    virtual int TamanhoContaRemessa();
    virtual int TamanhoAgenciaRemessa();
    virtual int PosicaoNossoNumeroRetorno();
    virtual int TamanhoNossoNumeroRetorno();
    virtual int PosicaoCarteiraRetorno();
    virtual QString ExtrairDataOcorrencia240(const QString& Linha);
    virtual QString ExtrairSeuNumero240(const QString& Linha);
    virtual QString ExtrairCNPJCPFHeader240(const QString& Linha);
    virtual QString ExtrairNumeroDocumento240(const QString& Linha);
    virtual void LerSegmentoUExtra240(const QString& Linha, TKitTitulo& Titulo);   // a hook for banks
    // A detail segment other than T and U of a bank's return (Sicoob's W):
    // true when the bank read it; otherwise the reader takes it as a U.
    virtual bool LerOutroSegmento240(const KitCnabLeitura::TLinhaRetorno& Linha, TKitTitulo& Titulo) { return false; }
    virtual QString TipoInscricaoCedenteToCodigo();
    virtual QString ResponEmissaoToCodigo240();
    virtual QString ConvenioFormatado(int Tamanho);
    virtual QString AgenciaDigitoFormatado();
    virtual QString ContaDigitoFormatado();
    virtual QString DigitoAgenciaContaFormatado();
    virtual QString ReservadoHeaderArquivo240();
    virtual QString CodigoHeaderArquivo240();
    virtual QString TipoDocumentoCedenteToCodigo();
    virtual QString AceiteToCodigoSN(const TKitTitulo& Titulo);
    virtual void ValidarAgencia();
    virtual void ValidarDigitoAgencia();
    virtual void ValidarConta();
    virtual void ValidarDigitoConta();
    virtual void ValidarNomeCedente();
    virtual QString CalcularDigitoVerificador(TKitTitulo& Titulo);
    virtual int CalcularTamanhoMaximoNossoNumero(const QString& Carteira, const QString& NossoNumero,
                                                 const QString& Convenio);
    virtual QString TipoDescontoToCodigo(TKitTipoDesconto TipoDesconto);
    virtual QString TipoOcorrenciaToDescricao(TKitTipoOcorrencia TipoOcorrencia);
    virtual TKitTipoOcorrencia CodigoOcorrenciaToTipo(int CodOcorrencia);
    virtual QString TipoOcorrenciaToCodigo(TKitTipoOcorrencia TipoOcorrencia);
    virtual QString CodigoMotivoToDescricao(TKitTipoOcorrencia TipoOcorrencia, int CodMotivo);
    virtual QString CodigoMotivoToDescricao(TKitTipoOcorrencia TipoOcorrencia, const QString& CodMotivo);
    virtual QString TipoAlteracaoToDescricao(TKitTipoAlteracao TipoAlteracao);
    virtual QString TipoAlteracaoToCodigo(TKitTipoAlteracao TipoAlteracao);
    virtual TKitTipoOcorrencia CodigoOcorrenciaToTipoRemessa(int CodOcorrencia);
    virtual QString TipoOcorrenciaToCodigoRemessa(TKitTipoOcorrencia TipoOcorrencia);
    virtual QString MontarCodigoBarras(TKitTitulo& Titulo);
    // Refuses, with a message naming the field and its size, a title whose
    // value, branch or account the barcode's fields cannot hold; bank layouts
    // add their own limits (wallets, codes). Nothing is cut to fit: a slip
    // and a file that disagree with the bank are worse than no slip.
    virtual void ConferirTitulo(TKitTitulo& Titulo);
    virtual QString MontarCampoNossoNumero(TKitTitulo& Titulo);
    // Leaves the calculator in its modulo-10 settings; other users call Limpar.
    virtual QString MontarLinhaDigitavel(const QString& CodigoBarras, TKitTitulo& Titulo);
    virtual QString MontarCampoCodigoCedente(TKitTitulo& Titulo);
    virtual QString MontarCampoCarteira(TKitTitulo& Titulo);
    // A title may be absent: a "4" line can come before any detail line.
    virtual void LerRegistroComplementar400(TKitTitulo* Titulo, const QString& Linha);   // a hook for banks
    virtual double PercentualMulta(const TKitTitulo& Titulo);
    // A full path inside the component's DirArqRemessa: NomeArqRemessa, or the
    // first free "cbddmmNN.rem" of today.
    virtual QString NomeArquivoRemessaPadrao();
    // CNAB records (generic versions with the generic remittance and return
    // code; bank layouts override them). The 400 writers append to Linhas;
    // the 240 writers return text of several CR LF-joined records.
    virtual QString MontarRegistroMensagem400(TKitTitulo& Titulo, int Sequencia);
    virtual void GerarRegistroHeader400(int NumeroRemessa, QStringList& Linhas);
    virtual QString GerarRegistroHeader240(int NumeroRemessa);
    virtual void GerarRegistroTransacao400(TKitTitulo& Titulo, QStringList& Linhas);
    virtual QString GerarRegistroTransacao240(TKitTitulo& Titulo);
    // The width of the remittance's record Indice (from 0) in a file of
    // Tamanho-wide records: Tamanho, unless the bank's own layout says
    // otherwise for a record (BRB's header line).
    virtual int TamanhoRegistroRemessa(int Indice, int Tamanho) const { return Tamanho; }
    // EKitBoleto "Layout CNAB <Cnab> não disponível para o banco …": a
    // layout without records of that kind refuses the file instead of
    // writing one of headers and empty lines.
    [[noreturn]] void RecusarRemessaSemLeiaute(int Cnab) const;
    virtual void GerarRegistroTrailler400(QStringList& Linhas);
    virtual QString GerarRegistroTrailler240(const QStringList& Linhas);
    virtual void LerRetorno400(const QStringList& Linhas);
    virtual void LerRetorno240(const QStringList& Linhas);
    virtual void LerMotivosRejeicao240(const QString& Linha, TKitTitulo& Titulo);
    virtual void ValidarIndicadorSituacao();
    // Raises EKitBoleto when the return file belongs to another assignor.
    virtual bool ValidarCedenteRetorno(const QString& Agencia, const QString& Conta, const QString& CNPJCPF,
                                       bool UsaCodigoCedente);

protected:
    TKitCedente& Cedente() const;
    // EKitBoleto "<file>não é um arquivo de retorno do <Nome>" unless the
    // bank code field of the file's header (Codigo) reads this bank's number.
    void ConferirBancoRetorno(const QString& Codigo) const;
    // A FEBRABAN 240 return checked whole before anything is read: the bank,
    // then KitCnabLeitura's file and date checks. The file's description
    // for the readers' messages ("um retorno CNAB 240 do <Nome>").
    QString ConferirArquivoRetorno240(const QStringList& Linhas) const;
    // Campo ("agência", "conta") of the assignor refused when its digits,
    // leading zeros aside, pass Tamanho.
    void ConferirTamanhoCedente(const QString& Valor, int Tamanho, const QString& Campo) const;
    TKitLayoutRemessa LayoutRemessa() const;

private:
    TKitBanco* FKitBanco;   // not owned; the selector owns its layout
    TKitRemessaLote FRemessa;
};

// A return reader's own-number size: Durante while it reads, Depois however
// the reading ends, so titles made later keep the layout's size.
class TKitTamanhoNossoNumLeitura {
public:
    TKitTamanhoNossoNumLeitura(TKitBancoClass& Banco, int Durante, int Depois) : FBanco(Banco), FDepois(Depois) {
        FBanco.TamanhoMaximoNossoNum = Durante;
    }
    ~TKitTamanhoNossoNumLeitura() { FBanco.TamanhoMaximoNossoNum = FDepois; }
    TKitTamanhoNossoNumLeitura(const TKitTamanhoNossoNumLeitura&) = delete;
    TKitTamanhoNossoNumLeitura& operator=(const TKitTamanhoNossoNumLeitura&) = delete;

private:
    TKitBancoClass& FBanco;
    int FDepois;
};
