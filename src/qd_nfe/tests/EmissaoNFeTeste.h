// The fixture of the emission tests: company "1" in São Paulo, normal regime,
// homologation; a customer of São Paulo; product "0001"; and a stored sale
// note 500 whose rows each test adds to. Emitir opens the note as the
// emission does and fills a model from it.
#pragma once

#include "../../qd_documentos_fiscais/tests/BancoDocumentos.h"

#include <KitNFe.Classes.h>
#include <dmDocumentosFiscais.h>
#include <dmEmpresas.h>
#include <uEmissaoNFe.h>

#include <QDate>
#include <QDateTime>
#include <QStringList>
#include <QTime>

#include <memory>

// One emission's working objects.
struct TEmissaoTeste {
    explicit TEmissaoTeste(TDBContext Ctx) : Nota(nullptr, Ctx), Empresa(nullptr, Ctx), Contexto(Ctx) {}
    TFontesEmissaoNFe Fontes(TConfig& Config) {
        return {Nota, Empresa, Config, Contexto, PedidoPossuiServico, Pergunta};
    }

    TDocumentosFiscais Nota;
    TEmpresas Empresa;
    TDBContext Contexto;
    std::function<bool(const QVariant&)> PedidoPossuiServico;
    TPergunta Pergunta;
    TNFe NFe;
    TSomasEmissaoNFe Somas;
};

class TEmissaoNFeTeste : public TBancoDocumentos {
protected:
    static constexpr int NotaID = 500;

    TEmissaoNFeTeste() {
        Executar(QStringLiteral(
            "update or insert into cademp (acodemp, arazaosocial, acgc, acgf, aendereco, nnumero, abairro, acidade, "
            "auf, acep, cod_municipio, afone, crt, equiparada_industria) values ('1', 'COMERCIO QUINDORA LTDA', "
            "'11222333000181', '110042490114', 'RUA DAS FLORES', 100, 'CENTRO', 'SAO PAULO', 'SP', '01001000', "
            "3550308, '(11) 3333-4444', '3', 'F') matching (acodemp)"));
        Executar(QStringLiteral("update or insert into regioes (auf, acoduf) values ('SP', '35') matching (auf)"));
        Executar(
            QStringLiteral("update or insert into operacoes (acodnatope, adescnatope) values ('5102', "
                           "'VENDA DE MERCADORIA ADQUIRIDA DE TERCEIROS') matching (acodnatope)"));
        Parametro(
            QStringLiteral("ambiente = 2, modo_emissao_nfe = 0, metodo_lei_transp = 'N', "
                           "colocar_refer_inf_ad_prod = 'F', aliq_cred_sn = 0, fat_12_meses = 0, "
                           "lim_isencao_sn = 0, app_config = 'fiscal.enviar_tags_reforma_tributaria=False'"));
        NovoCliente(1, QStringLiteral("MARIA DA SILVA"),
                    {{QStringLiteral("atipo"), QStringLiteral("F")},
                     {QStringLiteral("acpf"), QStringLiteral("12345678909")},
                     {QStringLiteral("cod_pais"), QStringLiteral("1058")},
                     {QStringLiteral("ind_ie"), QStringLiteral("9")},
                     {QStringLiteral("cod_municipio"), QStringLiteral("3550308")},
                     {QStringLiteral("afone"), QStringLiteral("(11) 98888-7777")},
                     {QStringLiteral("email_nfe"), QStringLiteral("maria@exemplo.com.br")},
                     {QStringLiteral("tipo_cadastro"), QStringLiteral("N")}});
        NovoProduto(QStringLiteral("0001"),
                    {{QStringLiteral("adescricao"), QStringLiteral("PARAFUSO")},
                     {QStringLiteral("adescricao_fiscal"), QStringLiteral("PARAFUSO M6 ZINCADO")},
                     {QStringLiteral("acodbarras"), QStringLiteral("7891234567895")},
                     {QStringLiteral("areferencia"), QStringLiteral("PZ-6")},
                     {QStringLiteral("cest"), QStringLiteral("0100100")}});
    }

    // Sale note NotaID to the customer, model 55 series 1 number 1234,
    // internal CFOP 5102, no freight; Outros adds or overrides columns.
    void NovaNota(const QVariantMap& Outros = {}) {
        NovaLinha(QStringLiteral("notas"),
                  {{QStringLiteral("id"), NotaID},
                   {QStringLiteral("acodempresa"), QStringLiteral("1")},
                   {QStringLiteral("especie"), QStringLiteral("N")},
                   {QStringLiteral("tipo"), QStringLiteral("S")},
                   {QStringLiteral("modelo"), QStringLiteral("55")},
                   {QStringLiteral("serie"), QStringLiteral("1")},
                   {QStringLiteral("documento"), 1234},
                   {QStringLiteral("dvenda"), QDateTime(QDate(2026, 12, 13), QTime(10, 30))},
                   {QStringLiteral("cfop"), QStringLiteral("5102")},
                   {QStringLiteral("fin_nfe"), QStringLiteral("1")},
                   {QStringLiteral("ind_pres"), QStringLiteral("1")},
                   {QStringLiteral("ind_final"), QStringLiteral("T")},
                   {QStringLiteral("frete"), QStringLiteral("9")},
                   {QStringLiteral("acodcliente"), 1},
                   {QStringLiteral("aendereco"), QStringLiteral("AV PAULISTA")},
                   {QStringLiteral("nnumero"), 900},
                   {QStringLiteral("abairro"), QStringLiteral("BELA VISTA")},
                   {QStringLiteral("acidade"), QStringLiteral("SAO PAULO")},
                   {QStringLiteral("auf"), QStringLiteral("SP")},
                   {QStringLiteral("acep"), QStringLiteral("01310100")},
                   {QStringLiteral("cod_municipio"), 3550308},
                   {QStringLiteral("volumes"), 0},
                   {QStringLiteral("npeso_bruto"), 0},
                   {QStringLiteral("npeso_liq"), 0}},
                  Outros);
    }
    // Line ItemID of the note: 2 units of product "0001" at 50.00, ICMS 00
    // at 18 %, PIS and COFINS 01, IBS/CBS fully taxed (000, 000001, which a
    // normal-regime 2026 note requires); Outros adds or overrides columns.
    void NovoItem(int ItemID, const QVariantMap& Outros = {}) {
        QVariantMap colunas{{QStringLiteral("cfop"), QStringLiteral("5102")},
                            {QStringLiteral("cst"), QStringLiteral("000")},
                            {QStringLiteral("aunidade"), QStringLiteral("UN")},
                            {QStringLiteral("nqtde"), 2},
                            {QStringLiteral("npreco"), 50},
                            {QStringLiteral("nsubtotal"), 100},
                            {QStringLiteral("nvalordesc"), 0},
                            {QStringLiteral("nvalorliquido"), 100},
                            {QStringLiteral("vr_base_icms"), 100},
                            {QStringLiteral("npercicms"), 18},
                            {QStringLiteral("vr_icms"), 18},
                            {QStringLiteral("cst_pis"), QStringLiteral("01")},
                            {QStringLiteral("vr_base_pis"), 100},
                            {QStringLiteral("perc_pis"), 1.65},
                            {QStringLiteral("vr_pis"), 1.65},
                            {QStringLiteral("cst_cofins"), QStringLiteral("01")},
                            {QStringLiteral("vr_base_cofins"), 100},
                            {QStringLiteral("perc_cofins"), 7.6},
                            {QStringLiteral("vr_cofins"), 7.6},
                            {QStringLiteral("cod_ncm"), QStringLiteral("73181500")},
                            {QStringLiteral("cst_ibs_cbs"), QStringLiteral("000")},
                            {QStringLiteral("class_trib_ibs_cbs"), QStringLiteral("000001")}};
        for (auto it = Outros.cbegin(); it != Outros.cend(); ++it) colunas.insert(it.key(), *it);
        NovaLinhaNota(NotaID * 100 + ItemID, NotaID, ItemID,
                      colunas.value(QStringLiteral("acodproduto"), QStringLiteral("0001")).toString(), colunas);
    }
    // A payment means; Flags: 2 system, 4 paid at sight.
    void NovoMeio(const QString& Codigo, const QString& Descricao, const QString& CodNFCe, int Flags = 4,
                  const QString& PermiteTEF = QStringLiteral("F")) {
        Executar(QStringLiteral("insert into formas_pgto (id, codigo, descricao, acodnfce, flags, permite_tef) "
                                "values (:id, :c, :d, :n, :f, :t)"),
                 {{QStringLiteral("id"), ++FUltimoId},
                  {QStringLiteral("c"), Codigo},
                  {QStringLiteral("d"), Descricao},
                  {QStringLiteral("n"), CodNFCe.isEmpty() ? QVariant() : QVariant(CodNFCe)},
                  {QStringLiteral("f"), Flags},
                  {QStringLiteral("t"), PermiteTEF}});
    }
    void NovoPgto(int Id, const QString& Meio, double Valor, const QVariantMap& Outros = {}) {
        NovaLinha(QStringLiteral("notas_pgtos"),
                  {{QStringLiteral("id"), Id},
                   {QStringLiteral("nota_id"), NotaID},
                   {QStringLiteral("pgto_id"), Meio},
                   {QStringLiteral("valor"), Valor}},
                  Outros);
    }

    // Opens the note as the emission does (its payments with the change row,
    // its lines with the columns the filling reads alone): a column the
    // filling reads and the list lacks fails the test that reaches it.
    std::unique_ptr<TEmissaoTeste> Abrir() {
        auto e = std::make_unique<TEmissaoTeste>(Sessao->Contexto());
        e->Nota.FindByKeyIncluindoTroco(NotaID, ColunasDosItensNFe);
        e->Empresa.FindByKey(QStringLiteral("1"));
        return e;
    }
    std::unique_ptr<TEmissaoTeste> Emitir() {
        auto e = Abrir();
        PreencherNFe(e->NFe, e->Fontes(*Cfg));
        return e;
    }
};
