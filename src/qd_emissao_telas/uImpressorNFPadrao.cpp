// The station's model-1 layout: every field where the station file's section
// "Nota Fiscal" puts it, pages of a fixed number of item lines, the totals
// on the last page and asterisks on the others, the fiscal stamp in the
// footer.
#include "uFormularioNota.h"
#include "uImpressorNF.h"

#include <Classes.h>
#include <DB.h>
#include <Dinheiro.h>
#include <Math.h>
#include <Passthru.h>
#include <SysUtils.h>
#include <dmConfig.h>
#include <dmConfigEmpresa.h>
#include <dmConfigImpressoras.h>
#include <dmConnection.h>
#include <dmConsulta.h>
#include <dmSequencias.h>
#include <uAppCore.h>
#include <uAppCoreCFOP.h>
#include <uImpressoraRaw.h>
#include <ztFunc.h>

#include <cmath>

namespace uImpressorNFPadrao_impl {

const QByteArray Condensado("\x1bP\x0f");
const QByteArray DezCPP("\x1bP\x12");
const QString Asteriscos = QStringLiteral("*********");

// The note's own company's product: a code another company also uses would
// otherwise print the line twice.
const QString SqlItens = QStringLiteral(
    "select i.*, p.adescricao, p.asituacaotrib, p.nobs_nota, p.tipoproduto, p.niss, "
    "p.nfatorreducao_compra, p.adescricao_fiscal, p.class_fiscal, p.nprecocompra, p.areferencia as referencia "
    "from notas_items i inner join notas n on (n.id = i.nota_id) "
    "inner join produtos p on (i.acodproduto = p.acodproduto and p.acodempresa = n.acodempresa) "
    "where i.nota_id = :id order by i.item_id");

QString TxNF(TDataSet& D, const char* Campo) { return D.FieldByName(QLatin1String(Campo)).AsString(); }
double NrNF(TDataSet& D, const char* Campo) {
    TField& f = D.FieldByName(QLatin1String(Campo));
    return f.IsNull() ? 0.0 : f.AsFloat();
}
Currency DinNF(TDataSet& D, const char* Campo) {
    TField& f = D.FieldByName(QLatin1String(Campo));
    return f.IsNull() ? Currency() : f.AsCurrency();
}
bool ZeroNF(double V, double Tolerancia) { return std::fabs(V) <= Tolerancia; }

}  // namespace uImpressorNFPadrao_impl

using namespace uImpressorNFPadrao_impl;

// One print of one note: the state the pages share.
class TImpressorNFPadrao::TImpressao {
public:
    TImpressao(TImpressorNFPadrao& Impressor, int NotaId, TDataSet& Cabecalho, TDataSet& Itens)
        : FImpressor(Impressor),
          FNotaId(NotaId),
          FCab(Cabecalho),
          FItens(Itens),
          FNota(GetLocalConfig().NotaConfig()),
          FNivel(GetLocalConfig().GetCompatibilidadeNF()),
          FPerfil(Config ? Config->GetCodCliente() : 0) {
        FObservacoes.SetSorted(true);
    }

    void Executar();

private:
    void Campo(const TPosicaoCampo& P, const QString& Texto) { CampoNaLinha(P, P.Linha, Texto); }
    void CampoNaLinha(const TPosicaoCampo& P, int Linha, const QString& Texto);
    void Pagina(int P, int N);
    void Cabecalho(int P, int N);
    void DuplicatasEExtenso();
    void Duplicatas(int Colunas);
    void ValorExtenso();
    void DuplicatasAoLadoDoExtenso();
    void Itens();
    void UltimaPagina();
    void OutrasPaginas();
    void Transportadora();
    void Rodape(bool Ultima);
    void RodapeDuplicatas();
    void Selo(int Linha, const QString& Serie);
    void Observacao(const QString& Texto) {
        if (!Texto.trimmed().isEmpty()) FObservacoes.Add(Texto);
    }
    int ContarLinhasItens();
    QStringList LinhasDescricao();
    bool Venda() const { return TCFOP::EhVenda(TxNF(FCab, "cfop").trimmed()); }

    TImpressorNFPadrao& FImpressor;
    int FNotaId;
    TDataSet& FCab;
    TDataSet& FItens;
    TNotaConfig& FNota;
    const int FNivel;   // the station's compatibility level
    const int FPerfil;  // the company's customer profile
    // One list for the whole note: every page's items bring their
    // observations, all printed on the last page.
    TStringList FObservacoes;
    double FPecas = 0;
    double FAliquotaISS = 0;
    int FSelo = 0;
    bool FSeloImpresso = false;
    bool FDataSeloImpressa = false;
};

void TImpressorNFPadrao::TImpressao::CampoNaLinha(const TPosicaoCampo& P, int Linha, const QString& Texto) {
    const int largura = P.Tamanho > 0 ? P.Tamanho : int(Texto.size());
    const QString texto = P.Imprimir ? Texto : QStringLiteral(" ");
    QString t;
    switch (P.Alinhamento) {
        case 0:
            t = PadR(texto, largura);
            break;
        case 1:
            t = PadL(texto, largura);
            break;
        case 2:
            t = PadC(texto, largura);
            break;
        default:
            break;
    }
    PassthruWrite(P.Condensado ? Condensado : DezCPP);
    PassthruTextOut(FNota.DeltaY() + Linha, FNota.DeltaX() + P.Coluna, RemoverAcentos(t), P.Negrito);
    PassthruWrite(Condensado);
}

QStringList TImpressorNFPadrao::TImpressao::LinhasDescricao() {
    QStringList linhas = Quebrar(TextoItem(FItens), FNota.GetDescricao().Tamanho);
    // An item without text still takes its line.
    if (linhas.isEmpty()) linhas << QString();
    return linhas;
}

int TImpressorNFPadrao::TImpressao::ContarLinhasItens() {
    int linhas = 0;
    for (FItens.First(); !FItens.Eof(); FItens.Next()) linhas += int(LinhasDescricao().size());
    FItens.First();
    return linhas;
}

void TImpressorNFPadrao::TImpressao::Executar() {
    int formIni = 0, formFin = 0, seloIni = 0;
    FImpressor.ImprimirNaSessao(
        [&](TSequencias& Numeros) {
            FNota.Recarregar();
            const int porPagina = qMax(1, FNota.GetItensPorPagina());
            const int paginas = qMax(1, (ContarLinhasItens() + porPagina - 1) / porPagina);

            PassthruWrite(QByteArray("\x1b\x40"));
            PassthruWrite(QByteArray("\x1bx\x00", 3));
            PassthruWrite(QByteArray((FNivel > 1 && FNota.GetLpi() == 8) || FNivel <= 1 ? "\x1b\x30" : "\x1b\x32"));
            PassthruWrite(QByteArray("\x1b\x43") + char(FNota.GetLinhasPorPagina()));
            PassthruWrite(QByteArray("\x1bO"));
            SetPassthruRow(0);
            SetPassthruCol(1000);

            formIni = Numeros.ProximoNumero(QStringLiteral("ULT_FORM_NF"), 0) + 1;
            seloIni = Numeros.ProximoNumero(QStringLiteral("ULT_SELO_FISCAL"), 0) + 1;
            formFin = formIni - 1;
            for (int p = 1; p <= paginas; ++p) {
                formFin = Numeros.ProximoNumero(QStringLiteral("ULT_FORM_NF"), 1);
                FSelo = Numeros.ProximoNumero(QStringLiteral("ULT_SELO_FISCAL"), 1);
                Pagina(p, paginas);
            }
        },
        [&](IConnectionSession& Sessao) {
            FormularioNota::MarcarImpressaComSelo(Sessao, FNotaId, formIni, formFin, seloIni, FSelo);
        });
}

void TImpressorNFPadrao::TImpressao::Pagina(int P, int N) {
    FImpressor.ExibirStatus(Format(QStringLiteral("Aguarde, imprimindo... pagina %d/%d"), {P, N}));
    Cabecalho(P, N);
    DuplicatasEExtenso();
    Itens();
    if (P == N)
        UltimaPagina();
    else
        OutrasPaginas();
    Rodape(P == N);
    PassthruWrite(DezCPP);
    Campo(FNota.GetNumero2(), TxNF(FCab, "documento"));
    FSeloImpresso = false;
    FDataSeloImpressa = false;
}

void TImpressorNFPadrao::TImpressao::Cabecalho(int P, int N) {
    Campo(FNota.GetNumero(), TxNF(FCab, "documento"));
    if (TxNF(FCab, "tipo") == QStringLiteral("E"))
        Campo(FNota.GetMarcaEntrada(), QStringLiteral("X"));
    else
        Campo(FNota.GetMarcaSaida(), QStringLiteral("X"));
    if (N > 1) Campo(FNota.GetNoFolhas(), QStringLiteral("FL: %1/%2").arg(P).arg(N));
    Campo(FNota.GetDescricaoCFOP(), TxNF(FCab, "adescnatope"));
    Campo(FNota.GetCFOP(), MascaraCFOP(TxNF(FCab, "cfop")));
    Campo(FNota.GetCFOPsAdicionais(), TxNF(FCab, "cfop_adicional"));
    Campo(FNota.GetRazaoSocial(), TxNF(FCab, "arazaosocial"));
    const QString documento = MascaraDocumento(TxNF(FCab, "acgc"));
    if (!documento.isEmpty()) Campo(FNota.GetCNPJ(), documento);
    Campo(FNota.GetDataEmissao(), TextoData(FCab, "dvenda", QStringLiteral("dd/mm/yy")));
    Campo(FNota.GetEndereco(), TxNF(FCab, "aendereco"));
    Campo(FNota.GetBairro(), TxNF(FCab, "abairro"));
    const QString cep = MascaraCEP(TxNF(FCab, "acep"));
    if (!cep.isEmpty()) Campo(FNota.GetCEP(), cep);
    Campo(FNota.GetDataEntradaSaida(), TextoData(FCab, "dentsaid", QStringLiteral("dd/mm/yy")));
    Campo(FNota.GetCidade(), TxNF(FCab, "acidade"));
    Campo(FNota.GetFone(), TxNF(FCab, "afone"));
    Campo(FNota.GetUF(), TxNF(FCab, "auf"));
    Campo(FNota.GetCGF(), TxNF(FCab, "acgf"));
    Campo(FNota.GetHoraSaida(), TextoData(FCab, "dentsaid", QStringLiteral("hh:nn")));
}

// ---------------------------------------------------------------------------------------------------------------
// Receivables and the amount in words.
void TImpressorNFPadrao::TImpressao::DuplicatasEExtenso() {
    const bool duplicatas = FNivel > 2 ? FNota.GetImprimeDuplicatas() : FNota.GetDpCol1Num().Imprimir;
    if (FPerfil == 7) {
        DuplicatasAoLadoDoExtenso();
    } else if (FPerfil == 24) {
        ValorExtenso();
        if (duplicatas && Venda()) Duplicatas(3);
    } else {
        if (FNivel != 4 && duplicatas && Venda()) Duplicatas(2);
        ValorExtenso();
    }
}

void TImpressorNFPadrao::TImpressao::Duplicatas(int Colunas) {
    const TPosicaoCampo colunas[3][3] = {{FNota.GetDpCol1Num(), FNota.GetDpCol1Venc(), FNota.GetDpCol1Valor()},
                                         {FNota.GetDpCol2Num(), FNota.GetDpCol2Venc(), FNota.GetDpCol2Valor()},
                                         {FNota.GetDpCol3Num(), FNota.GetDpCol3Venc(), FNota.GetDpCol3Valor()}};
    IConsultaPtr q = Connection->GetSessao()->NovaConsulta();
    q->GetSQL().SetText(SqlDuplicatas());
    q->ParamByName(QStringLiteral("id")).SetAsInteger(FNotaId);
    q->Open();
    TDataSet& d = *q->GetDataSet();
    for (int linha = colunas[0][0].Linha; !d.Eof(); ++linha)
        for (int c = 0; c < Colunas && !d.Eof(); ++c, d.Next()) {
            CampoNaLinha(colunas[c][0], linha, TxNF(d, "documento"));
            CampoNaLinha(colunas[c][1], linha, TextoData(d, "data_vencto", QStringLiteral("dd/mm/yy")));
            CampoNaLinha(colunas[c][2], linha, TextoValor(DinNF(d, "valor_nominal"), QStringLiteral(",0.00")));
        }
}

void TImpressorNFPadrao::TImpressao::ValorExtenso() {
    const bool extenso = FNivel > 2 ? FNota.GetImprimeVrExtenso() : FNota.GetVrExtenso().Imprimir;
    if (!extenso) return;
    const TPosicaoCampo p = FNota.GetVrExtenso();
    const QStringList linhas = LinhasExtenso(DinNF(FCab, "valor_contabil"), p.Tamanho);
    if (linhas.isEmpty()) return;
    for (int k = 0; k < FNota.GetQtdLinVrExtenso(); ++k)
        CampoNaLinha(p, p.Linha + k,
                     k < linhas.size() ? PadRChar(linhas[k], p.Tamanho, u'*') : QString(p.Tamanho, u'*'));
}

void TImpressorNFPadrao::TImpressao::DuplicatasAoLadoDoExtenso() {
    const TPosicaoCampo num = FNota.GetDpCol1Num(), venc = FNota.GetDpCol1Venc(), valor = FNota.GetDpCol1Valor(),
                        extenso = FNota.GetVrExtenso();
    const bool comExtenso = FNivel > 2 ? FNota.GetImprimeVrExtenso() : extenso.Imprimir;
    const QStringList palavras = comExtenso ? LinhasExtenso(DinNF(FCab, "valor_contabil"), extenso.Tamanho) : QStringList();
    IConsultaPtr q = Connection->GetSessao()->NovaConsulta();
    q->GetSQL().SetText(SqlDuplicatas());
    q->ParamByName(QStringLiteral("id")).SetAsInteger(FNotaId);
    q->Open();
    TDataSet& d = *q->GetDataSet();
    for (int k = 0; !d.Eof() || k < FNota.GetQtdLinVrExtenso(); ++k) {
        const int linha = num.Linha + k;
        if (!d.Eof()) {
            CampoNaLinha(num, linha, TxNF(d, "documento"));
            CampoNaLinha(valor, linha, TextoValor(DinNF(d, "valor_nominal"), QStringLiteral(",0.00")));
            CampoNaLinha(venc, linha, TextoData(d, "data_vencto", QStringLiteral("dd/mm/yy")));
            d.Next();
        }
        CampoNaLinha(extenso, linha,
                     k < palavras.size() ? PadRChar(palavras[k], extenso.Tamanho, u'*')
                                         : QString(extenso.Tamanho, u'*'));
    }
}

// ---------------------------------------------------------------------------------------------------------------
// The page's items, from where the previous page stopped.
void TImpressorNFPadrao::TImpressao::Itens() {
    const int primeira = FNota.GetLinhaPrimeiroItem();
    const int porPagina = FNota.GetItensPorPagina();
    const TPosicaoCampo descricao = FNota.GetDescricao();
    const bool suframa = !ZeroNF(NrNF(FCab, "nvrdescsuframa"), 0.0001);
    int linha = primeira;
    for (; !FItens.Eof() && linha - primeira < porPagina; ++linha, FItens.Next()) {
        const QStringList linhas = LinhasDescricao();
        int impressas = 0;
        for (; impressas < linhas.size() && linha - primeira < porPagina; ++impressas, ++linha)
            CampoNaLinha(descricao, linha, PadR(linhas[impressas], descricao.Tamanho));
        // The other columns on the last description line printed.
        --linha;

        const QString codigo = TxNF(FItens, "acodproduto");
        const QString referencia = TxNF(FItens, "referencia").trimmed();
        if (FNivel == 1) {
            CampoNaLinha(FNota.GetCodigoProduto(), linha, referencia.isEmpty() ? codigo : referencia);
        } else {
            CampoNaLinha(FNota.GetCodigoProduto(), linha, codigo);
            if (GetLocalConfig().LerBool(QStringLiteral("NotaFiscal.ImprimirReferencia"), false))
                CampoNaLinha(FNota.GetReferencia(), linha, referencia);
        }
        CampoNaLinha(FNota.GetClassificacaoFiscal(), linha, TxNF(FItens, "class_fiscal"));
        CampoNaLinha(FNota.GetSituacaoTributaria(), linha, TxNF(FItens, "asituacaotrib"));
        CampoNaLinha(FNota.GetUnidade(), linha, TxNF(FItens, "aunidade"));
        CampoNaLinha(FNota.GetQuantidade(), linha, TextoQuantidade(FItens));
        const Currency preco = DinNF(FItens, "npreco");
        const double qtde = NrNF(FItens, "nqtde");
        const Currency total = AplicarTaxa(preco, qtde, TRegraDinheiro::MeioAcima, 4);
        CampoNaLinha(FNota.GetPrecoUnitario(), linha, TextoValor(preco, QStringLiteral("#,###,##0.00#")));
        CampoNaLinha(FNota.GetPrecoTotal(), linha, TextoValor(total, QStringLiteral("#,###,##0.00#")));
        // The rate and the line's mark. A field cut from the left printed
        // "18 " as "8 ": a blank mark gives way, and a rate with its mark
        // wider than the field takes the columns before it (after it when
        // left-aligned), never a digit of the rate.
        TPosicaoCampo aliquotaICMS = FNota.GetAliquotaICMS();
        QString aliquota = suframa ? QStringLiteral("0")
                                   : FormatFloat(QStringLiteral("0.##"), NrNF(FItens, "npercicms")) + MarcaItem(FItens, FCab);
        if (aliquotaICMS.Tamanho > 0 && aliquota.size() > aliquotaICMS.Tamanho) {
            aliquota = aliquota.trimmed();
            const int falta = int(aliquota.size()) - aliquotaICMS.Tamanho;
            if (falta > 0) {
                if (aliquotaICMS.Alinhamento == 1) aliquotaICMS.Coluna = qMax(0, aliquotaICMS.Coluna - falta);
                aliquotaICMS.Tamanho += falta;
            }
        }
        CampoNaLinha(aliquotaICMS, linha, aliquota);
        const double ipi = NrNF(FItens, "npercipi");
        CampoNaLinha(FNota.GetAliquotaIPI(), linha, FormatFloat(QStringLiteral("0.##"), ipi));
        const Currency valorIPI =
            AplicarPercentual(total - DinNF(FItens, "nvalordesc"), ipi, TRegraDinheiro::MeioAcima, 2);
        CampoNaLinha(FNota.GetNVrIpiItem(), linha, TextoValor(valorIPI, QStringLiteral("#,##0.00#")));
        const QString tipo = TxNF(FItens, "tipoproduto").trimmed();
        if (tipo == QStringLiteral("2") || tipo == QStringLiteral("3")) FAliquotaISS = NrNF(FItens, "niss");
        const QString obs = TxNF(FItens, "nobs_nota").trimmed();
        if (!obs.isEmpty() && TxNF(FCab, "limprime_nobs") == QStringLiteral("T") && Config)
            Observacao(Config->GetObservacaoNota(obs.toInt()));
        FPecas += qtde;
    }
    if (suframa)
        Observacao(Format(QString::fromUtf8("Beneficio SUFRAMA: %s  Insc. Nº: %s"),
                                {TextoValor(DinNF(FCab, "nvrdescsuframa"), QStringLiteral(",0.00")),
                                 TxNF(FCab, "inscr_suframa")}));
}

// ---------------------------------------------------------------------------------------------------------------
void TImpressorNFPadrao::TImpressao::UltimaPagina() {
    if (FNivel == 4) Observacao(TxNF(FCab, "aobservacao"));
    const TPosicaoCampo adicionais = FNota.GetObsAdicionais();
    const QString textoAdicional = TxNF(FCab, "aobs_adicional");
    if (!textoAdicional.trimmed().isEmpty()) {
        const QStringList linhas = Quebrar(textoAdicional, adicionais.Tamanho);
        for (int k = 0; k < linhas.size(); ++k) CampoNaLinha(adicionais, adicionais.Linha + k - 1, linhas[k]);
    }
    const TPosicaoCampo obsRed = FNota.GetObsRed();
    for (int k = FObservacoes.Count() - 1; k >= 0; --k) CampoNaLinha(obsRed, obsRed.Linha - k - 1, FObservacoes[k]);

    const QString dinheiro = QStringLiteral(",0.00");
    Campo(FNota.GetValorServicos(), TextoValor(DinNF(FCab, "base_iss"), dinheiro));
    Campo(FNota.GetBaseISS(), TextoValor(DinNF(FCab, "base_iss"), dinheiro));
    Campo(FNota.GetAliquotaISS(), FormatFloat(QStringLiteral("##0.00"), FAliquotaISS));
    Campo(FNota.GetValorISS(), TextoValor(DinNF(FCab, "vr_iss"), dinheiro));
    if (FNivel == 4) Campo(FNota.GetValorTotal(), TextoValor(DinNF(FCab, "ntotal"), dinheiro));
    Campo(FNota.GetBaseICMS(), TextoValor(DinNF(FCab, "nbase_icms"), dinheiro));
    Campo(FNota.GetValorICMS(), TextoValor(DinNF(FCab, "nvalor_icms"), dinheiro));
    Campo(FNota.GetBaseICMSSubstituicao(), TextoValor(DinNF(FCab, "base_icms_subst"), dinheiro));
    Campo(FNota.GetValorICMSSubstituicao(), TextoValor(DinNF(FCab, "vr_icms_subst"), dinheiro));
    if (FNivel != 4) Campo(FNota.GetValorTotal(), TextoValor(DinNF(FCab, "ntotal"), dinheiro));
    Campo(FNota.GetValorFrete(), TextoValor(DinNF(FCab, "valor_frete"), dinheiro));
    Campo(FNota.GetValorOutras(), TextoValor(DinNF(FCab, "outras_despesas"), dinheiro));
    Campo(FNota.GetValorIPI(), TextoValor(DinNF(FCab, "valor_ipi"), dinheiro));
    Campo(FNota.GetValorContabil(), TextoValor(DinNF(FCab, "valor_contabil"), dinheiro));
    Transportadora();
    Campo(FNota.GetVolumes(), TxNF(FCab, "volumes"));
    Campo(FNota.GetEspecie(), TxNF(FCab, "volumes_esp"));
    Campo(FNota.GetPesoBruto(), FormatFloat(QStringLiteral("0.000"), NrNF(FCab, "npeso_bruto")) + QStringLiteral("Kg"));
    Campo(FNota.GetPesoLiquido(), FormatFloat(QStringLiteral("0.000"), NrNF(FCab, "npeso_liq")) + QStringLiteral("Kg"));
}

void TImpressorNFPadrao::TImpressao::OutrasPaginas() {
    for (const TPosicaoCampo& p :
         {FNota.GetBaseISS(), FNota.GetAliquotaISS(), FNota.GetValorISS(), FNota.GetBaseICMS(), FNota.GetValorICMS(),
          FNota.GetBaseICMSSubstituicao(), FNota.GetValorICMSSubstituicao(), FNota.GetValorTotal(),
          FNota.GetValorFrete(), FNota.GetValorOutras(), FNota.GetValorIPI(), FNota.GetValorContabil()})
        Campo(p, Asteriscos);
    Transportadora();
    for (const TPosicaoCampo& p : {FNota.GetVolumes(), FNota.GetEspecie(), FNota.GetPesoBruto(), FNota.GetPesoLiquido()})
        Campo(p, Asteriscos);
}

void TImpressorNFPadrao::TImpressao::Transportadora() {
    Campo(FNota.GetRazaoSocialTransportadora(), TxNF(FCab, "t_arazaosocial"));
    Campo(FNota.GetFrete(), TxNF(FCab, "frete"));
    const QString cnpj = MascaraDocumento(TxNF(FCab, "t_acgc"), true);
    if (!cnpj.isEmpty()) Campo(FNota.GetCNPJTransportadora(), cnpj);
    Campo(FNota.GetEnderecoTransportadora(), TxNF(FCab, "t_aendereco"));
    Campo(FNota.GetCidadeTransportadora(), TxNF(FCab, "t_acidade"));
    Campo(FNota.GetUFTransportadora(), TxNF(FCab, "t_auf"));
    Campo(FNota.GetCGFTransportadora(), TxNF(FCab, "t_acgf"));
}

// ---------------------------------------------------------------------------------------------------------------
// The footer and the fiscal stamp, which goes with the footer line it shares.
void TImpressorNFPadrao::TImpressao::Selo(int Linha, const QString& Serie) {
    const TPosicaoCampo selo = FNota.GetSelo();
    if (!FSeloImpresso && Linha == selo.Linha) {
        Campo(selo, StrZero(FSelo, 9) + QStringLiteral("  ") + Serie);
        FSeloImpresso = true;
    }
    const TPosicaoCampo data = FNota.GetDataDoSelo();
    if (!FDataSeloImpressa && Linha == data.Linha) {
        Campo(data, FormatDateTime(QStringLiteral("dd/mm/yyyy"), Date()));
        FDataSeloImpressa = true;
    }
}

void TImpressorNFPadrao::TImpressao::Rodape(bool Ultima) {
    if (FNivel == 4) {
        RodapeDuplicatas();
        return;
    }
    const QString serie = TxNF(FCab, "serie");
    const QString serieEmpresa = Config ? Config->GetSerieSelo() : QString();
    const TPosicaoCampo pedido = FNota.GetNumeroPedido(), vendedor = FNota.GetNomeVendedor(),
                        desconto = FNota.GetDescontoGlobal();
    if (Venda())
        Campo(pedido, QStringLiteral("Pedido   : ") + FormatFloat(QStringLiteral("000000"), NrNF(FCab, "numero")));
    Selo(pedido.Linha, serie);
    if (Venda()) Campo(vendedor, QStringLiteral("Vendedor : ") + TxNF(FCab, "avendedor"));
    Selo(vendedor.Linha, serie);
    if (!ZeroNF(NrNF(FCab, "nvalordesc"), 0.00001) || !ZeroNF(NrNF(FCab, "ntotdescit"), 0.00001))
        Campo(desconto, QStringLiteral("Desconto : ") + TextoValor(DinNF(FCab, "nvalordesc"), QStringLiteral(",0.00")) +
                            QStringLiteral(" Desc Itens: ") +
                            TextoValor(DinNF(FCab, "ntotdescit"), QStringLiteral(",0.00")));
    Selo(desconto.Linha, serie);
    if (Ultima) {
        if (FNota.GetImprimeQtdPecas()) {
            const TPosicaoCampo pecas = FNota.GetQtdePecas();
            if (Venda())
                Campo(pecas, QString::fromUtf8("Qtde Peças: ") + FormatFloat(QStringLiteral("######0.###"), FPecas));
            Selo(pecas.Linha, serieEmpresa);
        }
        const TPosicaoCampo obs = FNota.GetObservacoes();
        const QStringList linhas = Quebrar(TxNF(FCab, "aobservacao"), obs.Tamanho);
        for (int k = 0; k < linhas.size() && k <= FNota.GetQtdeLinObserv(); ++k) {
            CampoNaLinha(obs, obs.Linha + k, linhas[k]);
            Selo(obs.Linha + k, serieEmpresa);
        }
    }
    Selo(FNota.GetSelo().Linha, serie);
    Selo(FNota.GetDataDoSelo().Linha, serie);
}

// Compatibility level 4: the receivables one per line, each line with its
// stamp check; nothing else.
void TImpressorNFPadrao::TImpressao::RodapeDuplicatas() {
    const bool duplicatas = FNota.GetImprimeDuplicatas();
    if (!duplicatas || !Venda()) return;
    const TPosicaoCampo num = FNota.GetDpCol1Num(), venc = FNota.GetDpCol1Venc(), valor = FNota.GetDpCol1Valor();
    const QString serie = TxNF(FCab, "serie");
    IConsultaPtr q = Connection->GetSessao()->NovaConsulta();
    q->GetSQL().SetText(SqlDuplicatas());
    q->ParamByName(QStringLiteral("id")).SetAsInteger(FNotaId);
    q->Open();
    TDataSet& d = *q->GetDataSet();
    for (int linha = num.Linha; !d.Eof(); ++linha, d.Next()) {
        Selo(linha, serie);
        CampoNaLinha(num, linha, TxNF(d, "documento"));
        CampoNaLinha(venc, linha, TextoData(d, "data_vencto", QStringLiteral("dd/mm/yy")));
        CampoNaLinha(valor, linha, TextoValor(DinNF(d, "valor_nominal"), QStringLiteral(",0.00")));
    }
}

// ---------------------------------------------------------------------------------------------------------------
void TImpressorNFPadrao::Imprimir(int NotaId, int) {
    QString tipo;
    if (!PrepararNota(NotaId, tipo)) return;
    IConsultaPtr cabecalho = Connection->GetSessao()->NovaConsulta();
    cabecalho->GetSQL().SetText(SqlCabecalho(tipo == QStringLiteral("E")));
    cabecalho->ParamByName(QStringLiteral("id")).SetAsInteger(NotaId);
    cabecalho->Open();
    if (cabecalho->IsEmpty()) throw uAppCore::ERecNotFoundError(QString::fromUtf8("Não foi possível encontrar a nota"));
    VerificarParticipante(*cabecalho->GetDataSet());
    IConsultaPtr itens = Connection->GetSessao()->NovaConsulta();
    itens->GetSQL().SetText(SqlItens);
    itens->ParamByName(QStringLiteral("id")).SetAsInteger(NotaId);
    itens->Open();
    TImpressao(*this, NotaId, *cabecalho->GetDataSet(), *itens->GetDataSet()).Executar();
}
