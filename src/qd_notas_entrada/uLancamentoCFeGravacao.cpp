// The save of TLancamentoCFe: the note, its lines and payments, the taxes,
// the stock write-off and the order's settlement, in the screen's session.
#include "uLancamentoCFe.h"

#include <Dinheiro.h>
#include <MessageHook.h>
#include <SysUtils.h>
#include <Variants.h>
#include <dmBaseProdutos.h>
#include <dmConfig.h>
#include <dmConsulta.h>
#include <dmNotas.h>
#include <dmNotas_Items.h>
#include <dmNotas_Pgtos.h>
#include <dmPedidos.h>
#include <dmPedidos_Items.h>
#include <dmUsuarios.h>
#include <uAppCoreValidadores.h>
#include <uEmpresaAtual.h>
#include <uLoteEstoque.h>
#include <uTrabalhoNaSessao.h>

#include <QScopeGuard>

namespace uLancamentoCFeGravacao_impl {

TField& C(TDataSet& Dados, const char* Nome) { return Dados.FieldByName(QString::fromLatin1(Nome)); }

QVariant Valor(TDataSet& Dados, const char* Nome) {
    TField& f = C(Dados, Nome);
    return f.IsNull() ? QVariant() : f.Value();
}

}  // namespace uLancamentoCFeGravacao_impl

using namespace uLancamentoCFeGravacao_impl;

bool TLancamentoCFe::Gravar() {
    for (TClientDataSet* d : {&cdsDados, &cdsItens, &cdsPgtos})
        if (d->State() == dsEdit || d->State() == dsInsert) d->Post();
    VerificarInconsistencias();
    if (const int informacoes = ContarInformacoes(); informacoes > 0) {
        const QString pergunta =
            Format(QStringLiteral("Atenção! Existem %d inconsistência(s) que precisam de atenção.\r\nDeseja "
                                  "analisá-las antes de prosseguir?"),
                   {informacoes});
        if (Perguntar(OnPergunta, pergunta, QStringLiteral("Alerta de inconsistências"), MB_YESNO | MB_ICONQUESTION) ==
            IDYES) {
            Mostrar(PaginaInconsistencias);
            return false;
        }
    }
    Aguardar(QStringLiteral("Aguarde, gravando informações no banco de dados..."));
    {
        auto fim = qScopeGuard([this] { Aguardar(QString()); });
        GravarNaSessao(FSessao.get(), [this] { GravarCupom(); });
    }
    LimparTela();
    Perguntar(OnPergunta, QStringLiteral("Operação concluída com sucesso"), QStringLiteral("Gravar"),
              MB_OK | MB_ICONINFORMATION);
    return true;
}

void TLancamentoCFe::GravarCupom() {
    GravarCabecalho();
    GravarItens();
    GravarPagamentos();
    FNotas->FindByKey(FNotaID);
    FNotas->CalcularImpostos();
    BaixarEstoqueCupom();
    if (PedidoCarregado()) AtualizarPedido();
}

void TLancamentoCFe::GravarCabecalho() {
    TCuponsFiscaisEletronicos& n = *FNotas;
    n.FindByKey(-1);
    n.Append();
    FNotaID = Connection->ProximoValorGerador(QStringLiteral("notas_idgen"), 1);
    n.SetID(FNotaID);
    n.SetDestacarTribIbpt(true);
    n.SetTipo(QStringLiteral("S"));
    n.SetEspecie(QStringLiteral("C"));
    n.SetDocumento(C(cdsDados, "DOCUMENTO").AsString());
    n.SetChaveAcesso(Valor(cdsDados, "CHAVE_ACESSO"));
    n.SetSerie(QStringLiteral("F"));
    n.SetModelo(QStringLiteral("59"));
    n.SetNumeroSerieECF(C(cdsDados, "NUM_SERIE_MFE").AsString());
    n.SetSetorID(1);
    n.SetCFOP(C(cdsDados, "CFOP").AsString());
    const auto seNaoNulo = [this](const char* Campo, auto Definir) {
        if (!C(cdsDados, Campo).IsNull()) Definir(C(cdsDados, Campo).Value());
    };
    seNaoNulo("Dest_AENDERECO", [&n](const QVariant& v) { n.SetEndereco(v); });
    seNaoNulo("Dest_ABAIRRO", [&n](const QVariant& v) { n.SetBairro(v); });
    seNaoNulo("Dest_ACIDADE", [&n](const QVariant& v) { n.SetCidade(v); });
    seNaoNulo("Dest_COD_MUNICIPIO", [&n](const QVariant& v) { n.SetCodMunicipio(v); });
    seNaoNulo("Dest_AFONE", [&n](const QVariant& v) { n.SetFone(v); });
    seNaoNulo("Dest_CPF_CNPJ", [&n](const QVariant& v) { n.SetCGC(v); });
    seNaoNulo("Dest_IE", [&n](const QVariant& v) { n.SetCGF(v); });
    seNaoNulo("Dest_ACEP", [&n](const QVariant& v) { n.SetCEP(v); });
    n.SetNumero(C(cdsDados, "Dest_NUMERO").AsInteger());
    const QString uf = C(cdsDados, "Dest_AUF").AsString().trimmed();
    n.SetUF(uf.isEmpty() ? DadosEmpresaAtual().UF : uf);
    seNaoNulo("TRANSPORTADOR_ID", [&n](const QVariant& v) { n.SetTransportadorID(v); });
    seNaoNulo("COD_VENDEDOR", [&n](const QVariant& v) { n.SetCodVendedor(v); });
    seNaoNulo("COD_CORRETOR", [&n](const QVariant& v) { n.SetCodCorretor(v); });
    n.SetCodUsuario(UsuarioLogado ? UsuarioLogado->GetCodigo() : QVariant());
    n.SetEstacao(GetLocalConfig().GetIdEstacao());
    n.SetDataVenda(Valor(cdsDados, "DVENDA"));
    n.SetDataEntSaid(Valor(cdsDados, "DVENDA"));
    n.SetPedidoID(PedidoCarregado() ? QVariant(FPedidos->GetId()) : QVariant());
    seNaoNulo("Dest_ACODCLIENTE", [&n](const QVariant& v) { n.SetCodCliente(v); });
    n.SetNomeCliente(C(cdsDados, "Dest_ARAZAOSOCIAL").AsString());
    n.SetStatus(QStringLiteral("E"));
    n.SetFrete(C(cdsDados, "FRETE").AsString());
    n.SetTipoNotaID(Valor(cdsDados, "TIPO_NOTA_ID"));
    n.SetTipoFatura(QStringLiteral("1"));
    n.SetCanCancel(true);
    n.SetIsVenda(true);
    n.SetEmitida(true);
    // The totals come from the lines (CalcularImpostos).
    const Currency zero;
    n.SetBaseICMSNormal(zero);
    n.SetVrICMSNormal(zero);
    n.SetBaseCalc2(zero);
    n.SetVrICMS2(zero);
    n.SetBaseCalc3(zero);
    n.SetVrICMS3(zero);
    n.SetBaseICMSSubst(zero);
    n.SetBaseISS(zero);
    n.SetVrISS(zero);
    n.SetBaseIPI(zero);
    n.SetValorIPI(zero);
    n.SetBaseIsentas(zero);
    n.SetOutrasDespesas(zero);
    n.SetTotal(zero);
    n.SetTotDescIt(zero);
    n.SetVrServicos(zero);
    n.SetValorContabil(zero);
    n.SetValorDesc(zero);
    n.SetValorFrete(zero);
    n.SetIndPres(QStringLiteral("1"));
    n.SetFinNFe(QStringLiteral("1"));
    n.SetFinCupom(QStringLiteral("1"));
    n.SetObservacao(Valor(cdsDados, "AOBSERVACOES"));
    n.SetNfeXml(C(cdsDados, "XML").AsString());
    n.SetEstagioOperacaoVdaCx(1);
    n.Post();
}

void TLancamentoCFe::GravarItens() {
    TBaseProdutos produtos(nullptr, FSessao->Contexto(), false, 0);
    TNotas_Items& l = FNotas->Items();
    const QString uf = FNotas->GetUF().toString().toLower();
    // The state names a column of the NCM table: only one of the 27 may.
    const QString colunaFCP =
        TUFs::IndiceDaSigla(uf.toUpper()) >= 0 ? QStringLiteral("n.perc_fcp_") + uf : QStringLiteral("null");
    IConsultaPtr ncm = FSessao->NovaConsulta();
    ncm->GetSQL().SetText(QStringLiteral("select n.codigo_cst_pis, n.codigo_cst_cofins, n.perc_pis, n.perc_cofins, %1 "
                                         "perc_fcp from tabela_ncm n inner join produtos p on (p.class_fiscal = "
                                         "n.codigo) where p.acodproduto = :acodproduto and p.acodempresa = :acodempresa")
                              .arg(colunaFCP));
    for (cdsItens.First(); !cdsItens.Eof(); cdsItens.Next()) {
        const QString codigo = C(cdsItens, "ACODPRODUTO").AsString();
        if (!produtos.FindByKey(codigo))
            throw Exception(Format(QStringLiteral("Erro: Produto não cadastrado. Código: %s"), {codigo}));
        const Currency subtotal = C(cdsItens, "SUBTOTAL").AsCurrency();
        const Currency desconto = C(cdsItens, "VR_DESC").AsCurrency();
        const Currency liquido = subtotal - desconto;
        l.Append();
        l.SetID(Connection->ProximoValorGerador(QStringLiteral("notas_items_idgen"), 1));
        l.SetNotaID(FNotaID);
        l.SetItemID(C(cdsItens, "ITEM_ID").AsInteger());
        l.SetCodProduto(codigo);
        l.SetPreco(C(cdsItens, "NPRECO").AsCurrency());
        l.SetQtde(C(cdsItens, "NQTDE").AsFloat());
        l.SetSubtotal(subtotal);
        // A line without a subtotal has no share to express its discount in.
        l.SetPercDesc(subtotal == Currency() ? 0.0 : desconto.ToDouble() / subtotal.ToDouble() * 100);
        l.SetValorDesc(desconto);
        l.SetValorLiquido(liquido);
        l.SetStatus(QStringLiteral("E"));
        l.SetFatorRed(1);
        l.SetPrecoCompra(produtos.GetPrecoCompra());
        l.SetPrecoCusto(produtos.GetPrecoCusto());
        l.SetDescrServico(C(cdsItens, "ADESCRICAO").AsString());
        l.SetPercFrete(0);
        l.SetVrFrete(Currency());
        l.SetPercSeguro(0);
        l.SetVrSeguro(Currency());
        l.SetPercDespesas(0);
        l.SetVrDespesas(Currency());
        l.SetPercISS(0);
        l.SetCodNCM(C(cdsItens, "COD_NCM").AsString());
        l.SetPercICMS(C(cdsItens, "PERC_ICMS").AsFloat());
        l.SetPercIPI(0);
        const QString legenda = produtos.GetLegendaAliquota();
        l.SetTributacao(legenda);
        l.SetCST(C(cdsItens, "CST").AsString());
        l.SetVrBaseICMS(Currency());
        l.SetVrICMS(Currency());
        l.SetVrBaseISS(Currency());
        l.SetVrLiq(liquido);
        l.SetCFOP(C(cdsItens, "CFOP").AsString());
        l.SetMecanicoID(QVariant());

        ncm->Close();
        ncm->ParamByName(QStringLiteral("acodproduto")).SetAsString(codigo);
        ncm->ParamByName(QStringLiteral("acodempresa")).SetAsString(DadosEmpresaAtual().Codigo);
        ncm->Open();
        if (legenda == u"T") {
            l.SetCST(QStringLiteral("000"));
            l.SetVrBaseICMS(liquido);
            l.SetVrICMS(AplicarPercentual(liquido, l.GetPercICMS(), TRegraDinheiro::Truncar));
            if (!ncm->IsEmpty()) {
                const double fcp = ncm->FieldByName(QStringLiteral("perc_fcp")).AsFloat();
                l.SetPercFCP(fcp);
                l.SetVrFCP(AplicarPercentual(liquido, fcp, TRegraDinheiro::Truncar));
            }
        } else if (legenda == u"S") {
            l.SetCST(QStringLiteral("041"));
            l.SetVrBaseISS(liquido);
            l.SetPercISS(produtos.GetISS());
            l.SetVrISS(AplicarPercentual(liquido, produtos.GetISS(), TRegraDinheiro::ABNT));
        } else if (legenda == u"F") {
            l.SetCST(QStringLiteral("060"));
            l.SetCFOP(Config ? Config->GetCFOPVendaConsST() : QString());
            l.SetVrBaseOutrasICMS(liquido);
        } else if (legenda == u"I") {
            l.SetCST(QStringLiteral("040"));
            l.SetVrBaseIsentasICMS(liquido);
        } else if (legenda == u"N") {
            l.SetCST(QStringLiteral("041"));
            l.SetVrBaseNaoTribICMS(liquido);
        }
        if (!VarToStr(produtos.GetCodANP()).trimmed().isEmpty()) {
            l.SetCodANP(produtos.GetCodANP());
            l.SetCFOP(QStringLiteral("5656"));
        }
        l.SetUnidade(C(cdsItens, "AUNIDADE").AsString());
        l.SetCSTPIS(C(cdsItens, "CST_PIS").AsString());
        l.SetCSTCOFINS(C(cdsItens, "CST_COFINS").AsString());
        l.SetVrBasePIS(C(cdsItens, "VR_BASE_PIS").AsCurrency());
        l.SetPercPIS(C(cdsItens, "PERC_PIS").AsFloat());
        l.SetVrPIS(C(cdsItens, "VR_PIS").AsCurrency());
        l.SetVrBaseCOFINS(C(cdsItens, "VR_BASE_COFINS").AsCurrency());
        l.SetPercCOFINS(C(cdsItens, "PERC_COFINS").AsFloat());
        l.SetVrCOFINS(C(cdsItens, "VR_COFINS").AsCurrency());
        l.Post();
    }
}

void TLancamentoCFe::GravarPagamentos() {
    TNotas_Pgtos& p = FNotas->Pgtos();
    for (cdsPgtos.First(); !cdsPgtos.Eof(); cdsPgtos.Next()) {
        p.Append();
        p.SetNotaID(FNotaID);
        p.SetPgtoID(C(cdsPgtos, "CODIGO_QD").AsString());
        p.SetValor(C(cdsPgtos, "VALOR").AsCurrency());
        if (!C(cdsPgtos, "POS_ID").IsNull()) p.SetPOSID(C(cdsPgtos, "POS_ID").AsInteger());
        p.SetNSUVFPE(C(cdsPgtos, "NSU_VFPE").AsString());
        p.SetNumAut(C(cdsPgtos, "NUM_AUT").AsString());
        p.SetRedeAdq(C(cdsPgtos, "REDE_ADQ").AsString());
        p.SetQtdParc(C(cdsPgtos, "QTD_PARC").AsInteger());
        p.SetNSU(C(cdsPgtos, "NSU").AsString());
        p.Post();
    }
}

void TLancamentoCFe::BaixarEstoqueCupom() {
    IConsultaPtr q = FSessao->NovaConsulta();
    q->GetSQL().SetText(QStringLiteral("select acodproduto, aunidade, sum(nqtde) as quant\r\nfrom notas_items\r\nwhere "
                                       "nota_id = :id and astatus = 'E'\r\ngroup by 1, 2"));
    q->ParamByName(QStringLiteral("id")).SetAsInteger(FNotaID);
    q->Open();
    const QString documento = C(cdsDados, "DOCUMENTO").AsString();
    const TDateTime data = C(cdsDados, "DVENDA").AsDateTime();
    const bool comPedido = PedidoCarregado();
    QString descricao = Format(QStringLiteral("VDA %s"), {documento});
    if (comPedido) {
        FProdutos->SetPedidoId(FPedidos->GetId());
        descricao = Format(QStringLiteral("VDA %s %s%.10d"),
                           {documento, FPedidos->GetSiglaTipo(), FPedidos->GetNumero()});
    }
    FProdutos->SetSetor(1);
    TLoteEstoque lote;
    for (; !q->Eof(); q->Next()) {
        const QString produto = q->FieldByName(QStringLiteral("acodproduto")).AsString();
        const double quant = q->FieldByName(QStringLiteral("quant")).AsFloat();
        lote.Adicionar(produto, 1, [this, produto, quant, descricao, data, comPedido] {
            if (!FProdutos->FindByKey(produto))
                throw Exception(
                    Format(QStringLiteral("Falha ao baixar o estoque. Produto '%s' não encontrado"), {produto}));
            FProdutos->MovimentarNotaPeloPedido(descricao, FNotaID, data, -quant, comPedido);
        });
    }
    q->Close();
    lote.Aplicar();
}

void TLancamentoCFe::AtualizarPedido() {
    TPedidos& pedido = *FPedidos;
    const int id = pedido.GetId();
    if (PossuiServicos()) {
        pedido.AlterarStatus(u'Y');
        TBasePedidos::RegistrarHistorico(true, QStringLiteral(" "), id,
                                         QStringLiteral("PEDIDO/OS AG. PAGAMENTO DE SERVIÇOS"), QString(), -1,
                                         FSessao->Contexto());
    } else {
        pedido.Baixar();
    }
    pedido.MarcarFaturado(FNotaID);
    TPedidos_Items& linhas = pedido.Itens();
    linhas.FindByPedidoItem(id, QVariant());
    for (linhas.First(); !linhas.Eof(); linhas.Next()) {
        const QString tipo = linhas.GetProduto().GetTipoProduto();
        if (tipo == u"2" || tipo == u"3") continue;
        linhas.Edit();
        linhas.SetQuantAtend(linhas.GetQtde());
        linhas.Post();
    }
}
