// The domain's code books (the short codes stored all over the database, with
// their descriptions and look-ups), shared constants, the display settings of
// the query grids and pop-ups, and the process-wide option sets and
// permission catalogue that InicializarVarConst creates.
#pragma once

#include <System.h>
#include <uAppCore.h>
#include <uAppCorePermissoes.h>

#include <QString>
#include <QStringView>

#include <array>
#include <memory>

class TStrings;

// NF-e emission: the note was authorised but storing the authorisation failed.
QD_DECLARE_EXCEPTION(EPosAutorizacaoNfeError, Exception)

// Code books are never instantiated. Positions are 0-based; Descricao and
// Codigo outside 0..Count()-1 raise uAppCore::EValidationError.

class TTiposProduto {
public:
    TTiposProduto() = delete;
    static QString MercadoriaRevenda() { return QStringLiteral("1"); }
    static QString ServicoComICMS() { return QStringLiteral("2"); }
    static QString ServicoSemICMS() { return QStringLiteral("3"); }
    static QString MaterialUsoConsumo() { return QStringLiteral("4"); }
    static QString AtivoImobilizado() { return QStringLiteral("5"); }
    static QString Outros() { return QStringLiteral("6"); }
    static QString MercadoriaComIPI() { return QStringLiteral("7"); }
    static QString MercadoriaInformatica() { return QStringLiteral("8"); }
    static QString ProdutoSemiAcabado() { return QStringLiteral("S"); }
    static QString ProdutoAcabado() { return QStringLiteral("A"); }
    static QString MateriaPrima() { return QStringLiteral("P"); }

    static int Count();
    static QString Descricao(int Indice);
    static QString Codigo(int Indice);
    // By substring of "12345678SAP": "12" finds "1"; EValidationError
    // "Tipo Produto inexistente" when absent, the empty text included.
    static QString DescricaoDoCodigo(const QString& Codigo);
    // Both by substring, as the stored rules expect: NaoEhServico(",") is false.
    static bool NaoEhServico(const QString& Codigo);
    static bool CodigoValido(const QString& Codigo);
    // The value combo box's two lists, in step: descriptions shown, codes stored.
    static void PreencherCombo(TStrings& Items, TStrings& Values);
    // Descriptions, each with its code's character value (an int) as object.
    static void PreencherLista(TStrings& Lista);
};

class TStatusDocFiscal {
public:
    TStatusDocFiscal() = delete;
    static QString Regular() { return QStringLiteral("E"); }
    static QString RegularExtemporaneo() { return QStringLiteral("T"); }
    static QString Cancelado() { return QStringLiteral("C"); }
    static QString CanceladoExtemporaneo() { return QStringLiteral("M"); }
    static QString AguardandoEnvio() { return QStringLiteral("V"); }
    static QString AguardandoAutorizacao() { return QStringLiteral("A"); }
    static QString CanceladoNaSefaz() { return QStringLiteral("X"); }
    static QString Denegado() { return QStringLiteral("D"); }
    static QString Pendente() { return QStringLiteral("P"); }
    // Sent to SEFAZ and kept, its answer not yet stored.
    static QString AguardandoRetorno() { return QStringLiteral("R"); }

    static int Count();
    static QString Descricao(int Indice);
    static QString Codigo(int Indice);
    // By substring of "ETCMVAXDSPR"; EValidationError "Status inexistente".
    static QString DescricaoDoCodigo(const QString& Codigo);
};

class TModelosDocFiscal {
public:
    TModelosDocFiscal() = delete;
    static QString Romaneio() { return QStringLiteral("00"); }
    static QString NFModelo1() { return QStringLiteral("01"); }
    static QString NFConsumidor() { return QStringLiteral("02"); }
    static QString NFAvulsa() { return QStringLiteral("1B"); }
    static QString CupomFiscal() { return QStringLiteral("37"); }
    static QString NFe() { return QStringLiteral("55"); }
    static QString MDFe() { return QStringLiteral("58"); }
    static QString CFe() { return QStringLiteral("59"); }
    static QString NFCe() { return QStringLiteral("65"); }
    static QString Suprimento() { return QStringLiteral("79"); }

    static int Count();
    static QString Descricao(int Indice);
    static QString Codigo(int Indice);
    static QString Sigla(int Indice);
    // Whole-code comparison; EValidationError "Modelo de documento inexistente".
    static QString DescricaoDoCodigo(const QString& Codigo);
    static QString SiglaDoCodigo(const QString& Codigo);
    static int IndiceDoCodigo(const QString& Codigo);  // -1 when absent
    static void PreencherCombo(TStrings& Items);
};

// Kinds of document a fiscal note references.
class TTiposDocFiscalRef {
public:
    TTiposDocFiscalRef() = delete;
    static QString CTe() { return QStringLiteral("CTE"); }
    static QString ECF() { return QStringLiteral("ECF"); }
    static QString NF() { return QStringLiteral("NF"); }
    static QString NFe() { return QStringLiteral("NFE"); }
    static QString NFP() { return QStringLiteral("NFP"); }
};

class TTiposDocFiscal {
public:
    TTiposDocFiscal() = delete;
    static QString Venda() { return QStringLiteral("01"); }
    static QString Compra() { return QStringLiteral("02"); }
    static QString DevolucaoVenda() { return QStringLiteral("03"); }
    static QString DevolucaoCompra() { return QStringLiteral("04"); }
    static QString TransferenciaSaida() { return QStringLiteral("05"); }
    static QString TransferenciaEntrada() { return QStringLiteral("06"); }
    static QString OutrasEntradas() { return QStringLiteral("07"); }
    static QString OutrasSaidas() { return QStringLiteral("08"); }
    static QString SimplesEmissao() { return QStringLiteral("09"); }
    static QString SimplesLancamento() { return QStringLiteral("10"); }

    static int Count();
    // Position 9 reads "Estorno" here but "Simples Lançamento" by code.
    static QString Descricao(int Indice);
    static QString Codigo(int Indice);
    // "***Não definido***" for any other code; never raises.
    static QString DescricaoDoCodigo(const QString& Codigo);
};

class TStatusPedido {
public:
    TStatusPedido() = delete;
    static int Count();
    static QString Descricao(int Indice);
    static QString Codigo(int Indice);
    // By substring of "APBCIDSOFRXETN"; EValidationError "Status inexistente: '<code>'".
    static QString DescricaoDoCodigo(const QString& Codigo);
    static void PreencherLista(TStrings& Lista);  // descriptions only
};

class TTiposPedidos {
public:
    TTiposPedidos() = delete;
    static QString PedidoCompra() { return QStringLiteral("C"); }
    static QString DAT() { return QStringLiteral("T"); }
    static QString DAV() { return QStringLiteral("V"); }
    static QString OrcamentoPedido() { return QStringLiteral("O"); }
    static QString OrdemServicoPedido() { return QStringLiteral("S"); }
    static QString PreVenda() { return QStringLiteral("P"); }
    static QString OrcamentoServico() { return QStringLiteral("X"); }
    static QString OrdemServico() { return QStringLiteral("R"); }
};

class TStatusEntrega {
public:
    TStatusEntrega() = delete;
    static int Count();
    static QString Descricao(int Indice);
    static QString Codigo(int Indice);
    static void PreencherLista(TStrings& Lista);  // descriptions only
};

// State of the stock query sent to one remote store.
class TStatusServicoRemoto {
public:
    TStatusServicoRemoto() = delete;
    static int Parado() { return 0; }
    static int Inacessivel() { return 1; }
    static int Consultando() { return 2; }
    static int Concluido() { return 3; }
    // EInvalidArgument "Código de status do serviço remoto inválido" outside 0..3.
    static QString Descricao(int Status);
};

// What a note value apportioned over the items of an entry note is: the
// header column typed and the item rate/value pair that receives the shares.
enum class TCampoRateado { crFrete, crDespesas, crSeguro, crDesconto, crCustoAdicional, crCustoAdicionalFrete };
// The element's name ("crFrete" ...) for the log; empty outside the enumeration.
QString NomeCampoRateado(TCampoRateado Campo);

// The price-table number of an order's cod_tabela_preco: "VV" 0, "VP" 1,
// "A" 2, "B" 3, "AV" 4, "AP" 5 after trimming; anything else 1.
int StrToTabelaPreco(const QString& Texto);

// Index 0 is January.
inline constexpr std::array<QStringView, 12> MesesAbreviados{u"JAN", u"FEV", u"MAR", u"ABR", u"MAI", u"JUN",
                                                             u"JUL", u"AGO", u"SET", u"OUT", u"NOV", u"DEZ"};
// Order types by list position on the order screens and reports.
inline constexpr std::array<QStringView, 6> CodigosTiposPedido{u"P", u"V", u"O", u"S", u"C", u"T"};

// Display settings of the query grids ("GridFontStyle") and the pop-up
// notices ("PopUp") in the station file. Colours are 0x00BBGGRR; styles are
// the bits of a set of font styles (bold 1, italic 2, underline 4,
// strike-out 8), empty at start.
extern int FonteGradeCor;
extern int FonteGradeTamanho;
extern int FonteGradeEstilo;
extern QString FonteGradeNome;  // "Tahoma" from InicializarVarConst
extern int PopUpCor;
extern int PopUpCorFonte;
extern int PopUpTamFonte;
extern int PopUpEstiloFonte;
extern QString PopUpNomeFonte;  // "Tahoma" from InicializarVarConst
extern int PopUpIntervalo;      // milliseconds

// Process-wide option sets and catalogue: null until InicializarVarConst.
extern IConfigurationPtr OpcoesPesquisaCliente;
extern IConfigurationPtr OpcoesPesquisaFornecedor;
extern IConfigurationPtr OpcoesPesquisaContaContabil;
extern IConfigurationPtr OpcoesAbasConfiguracoes;
extern IConfigurationPtr ConfiguracaoAplicacao;
extern TPermissoes* CatalogoPermissoes;  // owned by this unit; read-only once built

// Every right the program knows, rights value 0, in the fixed order that the
// merge into CADPROG and the loading of the user of code 0 walk.
std::unique_ptr<TPermissoes> CriarCatalogoPermissoes();

// The unit's start and end: the program's start-up calls them once (tests
// may call them again, which replaces every set and the catalogue).
void InicializarVarConst();
void FinalizarVarConst();
