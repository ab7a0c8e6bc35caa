// Enumerations shared by titles, the assignor and the bank layouts, in the
// ordinal order the layouts rely on.
#pragma once

enum TKitPessoa { pFisica, pJuridica, pOutras, pNenhum };
using TKitPessoaCedente = TKitPessoa;   // only pFisica and pJuridica

enum TKitResponEmissao { tbCliEmite, tbBancoEmite, tbBancoReemite, tbBancoNaoReemite, tbBancoPreEmite };

enum TKitCaracTitulo {
    tcSimples, tcVinculada, tcCaucionada, tcDescontada, tcVendor, tcDireta,
    tcSimplesRapComReg, tcCaucionadaRapComReg, tcDiretaEspecial
};

enum TKitTipoCarteira { tctSimples, tctRegistrada, tctEletronica };
enum TKitIdentDistribuicao { tbBancoDistribui, tbClienteDistribui };
enum TKitIntegradoraBoleto { tibNenhum };
enum TKitPIXTipoChave { tchNenhuma, tchEmail, tchCPF, tchCNPJ, tchCelular, tchAleatoria };
enum TKitAceiteTitulo { acSim, acNao };
enum TKitTipoDiasIntrucao { diCorridos, diUteis };
enum TKitCodigoJuros { cjValorDia, cjTaxaMensal, cjNaoInformado, cjValorMensal, cjTaxaDiaria };

// Kinds 0 to 7 of a title's discounts; the layouts read the ordinal.
using TKitTipoDesconto = int;
// Ordinals 0 to 5; each bank layout gives them its own meaning.
using TKitCodigoNegativacao = int;

// Ordinals 0 to 6 of a remittance's alteration; only some banks name them.
using TKitTipoAlteracao = int;

enum TKitLayoutRemessa { c400, c240 };

// Only the occurrence a new title starts with; the bank layouts' readers
// bring the rest of the catalogue.
enum class TKitTipoOcorrencia { RemessaRegistrar };
